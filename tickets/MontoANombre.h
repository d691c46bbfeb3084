#pragma once

// An amount of money in words, in Spanish ("ESPAÑOL") or English
// ("INGLES"), as the tickets print it under their totals. Every word is
// written as the tables hold it, trailing blanks included, so a tens or
// hundreds word meeting a scale word leaves two blanks in a row.

#include "platform/Currency.h"

#include <QString>

// "Veinte y un pesos 00/100", "Twenty One Dollars and zero Cents": the whole
// part in words by groups of three digits, then the decimals as digits.
// `moneda` is the currency's plural name, used in Spanish only (English
// always names Dollars). A negative amount reads "Menos " and the words of
// its absolute value, their first letter in lower case ("Menos veinte y un
// pesos 00/100"), or "Minus " and the English words; another language gives
// an empty text. The language is compared in upper case.
QString MontoANombre(Currency monto, const QString& idioma, const QString& moneda);

// The words of one to three digits; empty for 0. Any language but Spanish
// takes the English hundreds.
QString NombreCientos(const QString& grupo, const QString& idioma);

// The words of two digits from 10 to 99; empty for another language.
QString NombreDecenas(const QString& digitos, const QString& idioma);

// The word of one digit from 1 to 9; empty for 0, another text or language.
QString NombreDigito(const QString& digito, const QString& idioma);

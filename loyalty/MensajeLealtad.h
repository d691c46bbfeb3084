#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text messages exchanged with the loyalty service: "{", pairs each
// written as key and value inside one pair of double quotes, separated by
// ",", then "}". Replies come in the same form and are read by position.
namespace mensaje_lealtad {

struct Par {
    QString clave;  // ends in a colon, or is a whole fixed pair ("OperationType:A")
    QString valor;
};

// The message of the pairs, in order, with nothing added; a double quote in a
// value becomes an apostrophe, so no value can end its pair early.
QString Construir(const QList<Par>& pares);

enum class Lectura {
    FueraDeFormato,  // not "{" + '"' ... '"' + "}", spaces around aside
    Fallida,         // a piece without a colon, more pieces than rows, or shorter than four characters
    Leida,
};

struct Respuesta {
    Lectura lectura = Lectura::FueraDeFormato;
    QStringList valores;  // `filas` values by position; empty where no piece reached
};

// Reads the values of a reply into `filas` rows, ignoring the keys.
Respuesta Leer(const QString& respuesta, int filas);

} // namespace mensaje_lealtad

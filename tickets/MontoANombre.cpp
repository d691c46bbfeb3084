/*
 * Spells an amount of money in words. MontoANombre splits the amount's decimal text into sign,
 * whole part and fraction, and palabrasDelEntero cuts the whole part into groups of three digits
 * from the right. NombreCientos names each group with the help of centenas, NombreDecenas and
 * NombreDigito, and the word tables supply every piece. Each call reads the language with
 * idiomaDe, so any text other than the two names gives empty words. Only MontoANombre adds the
 * currency, the cents and the sign.
 */
#include "tickets/MontoANombre.h"

#include <array>

namespace {

const QString kEspanol = QStringLiteral("ESPAÑOL");
const QString kIngles = QStringLiteral("INGLES");

enum class Idioma { Espanol, Ingles, Otro };

// The text is upper-cased first, so "español" and "Ingles" match as well.
Idioma idiomaDe(const QString& idioma)
{
    const QString mayusculas = idioma.toUpper();
    if (mayusculas == kEspanol)
        return Idioma::Espanol;
    return mayusculas == kIngles ? Idioma::Ingles : Idioma::Otro;
}

// Indexed by value: digits from 1, teens from 10, tens from 2.
const std::array<const char*, 10> kDigitos{"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
const std::array<const char*, 10> kDigits{"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
// Indexed by the units digit of a number from 10 to 19: index 3 gives the word for 13.
const std::array<const char*, 10> kDiez{"diez", "once", "doce", "trece", "catorce", "quince", "dieciseis",
                                        "diecisiete", "dieciocho", "diecinueve"};
const std::array<const char*, 10> kTeens{"Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                                         "Seventeen", "Eighteen", "Nineteen"};
// Indexed by the tens digit. Entries 0 and 1 are empty because NombreDecenas sends a tens digit of
// 1 to the teens tables. Each word keeps a trailing blank for the units that may follow it.
const std::array<const char*, 10> kDecenas{"", "", "veinte ", "treinta ", "cuarenta ", "cincuenta ", "sesenta ",
                                           "setenta ", "ochenta ", "noventa "};
const std::array<const char*, 10> kTens{"", "", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ",
                                        "Eighty ", "Ninety "};

// By group of three digits from the right, 1 the units.
const std::array<const char*, 6> kEscala{"", "", " mil ", " millón ", " mil millones ", " trillón "};
// Index 0 is never used, and index 1 is the units group, which takes no scale word;
// palabrasDelEntero gives any group past index 5 no scale word.
const std::array<const char*, 6> kScale{"", "", " Thousand ", " Million ", " Billion ", " Trillion "};

// A digit's value as the tables index it; -1 when it is no digit.
int valorDe(QChar digito)
{
    return digito.isDigit() ? digito.digitValue() : -1;
}

// Any index outside the table, including the -1 from valorDe, gives an empty word instead of
// reading past the array.
QString palabra(const std::array<const char*, 10>& tabla, int indice)
{
    return indice >= 0 && indice < static_cast<int>(tabla.size()) ? QString::fromUtf8(tabla[indice]) : QString();
}

// The word for a hundreds digit. restoEnCero tells whether the last two digits are 00, which turns
// 1 into "cien " (100) rather than "ciento " (101 to 199). Outside Spanish, the digit's own word
// goes before " hundred ".
QString centenas(QChar digito, bool restoEnCero, const QString& idioma)
{
    if (idiomaDe(idioma) != Idioma::Espanol)
        return NombreDigito(digito, idioma) + QStringLiteral(" hundred ");
    // The digits 5, 7 and 9 have their own Spanish forms; every other digit joins its word to
    // "cientos ", so 3 gives "tres" + "cientos " = "trescientos ".
    switch (valorDe(digito)) {
    case 1:
        return restoEnCero ? QStringLiteral("cien ") : QStringLiteral("ciento ");
    case 5:
        return QStringLiteral("quinientos ");
    case 7:
        return QStringLiteral("setecientos ");
    case 9:
        return QStringLiteral("novecientos ");
    default:
        return NombreDigito(digito, kEspanol) + QStringLiteral("cientos ");
    }
}

// The whole part in words, by groups of three digits from the right.
QString palabrasDelEntero(QString entero, Idioma idioma)
{
    const auto& escala = idioma == Idioma::Espanol ? kEscala : kScale;
    const QString nombreIdioma = idioma == Idioma::Espanol ? kEspanol : kIngles;
    QString palabras;
    // Each pass names the last three digits, puts them and their scale word in front of the words
    // built so far, and chops them off. A group of zeros gives no words, so its scale word is
    // skipped too. For "1100", group 1 "100" gives "cien " and group 2 "1" gives "un", so the
    // words read "un mil cien ".
    for (size_t grupo = 1; !entero.isEmpty(); ++grupo) {
        const QString cientos = NombreCientos(entero.right(3), nombreIdioma);
        if (!cientos.isEmpty())
            palabras = cientos + QString::fromUtf8(grupo < escala.size() ? escala[grupo] : "") + palabras;
        entero.chop(3);
    }
    return palabras;
}

} // namespace

// The text is trimmed and read as a whole number. Only 1 to 9 have a word, so "0", "" and "12" all
// give an empty text.
QString NombreDigito(const QString& digito, const QString& idioma)
{
    bool numero = false;
    const int valor = digito.trimmed().toInt(&numero);
    if (!numero || valor < 1 || valor > 9)
        return {};
    switch (idiomaDe(idioma)) {
    case Idioma::Espanol:
        return palabra(kDigitos, valor);
    case Idioma::Ingles:
        return palabra(kDigits, valor);
    default:
        return {};
    }
}

QString NombreDecenas(const QString& digitos, const QString& idioma)
{
    const Idioma cual = idiomaDe(idioma);
    if (cual == Idioma::Otro || digitos.isEmpty())
        return {};
    // The first character is the tens digit and the second, if there is one, the units. For "21"
    // in Spanish, the tens word "veinte ", then "y ", then "un" give "veinte y un". For "20", the
    // units "0" adds neither "y " nor a digit.
    const int decena = valorDe(digitos[0]);
    const QString unidad = digitos.mid(1, 1);
    // A tens digit of 1 takes the whole word from the teens table by the units digit: "15" uses
    // index 5.
    if (decena == 1)
        return palabra(cual == Idioma::Espanol ? kDiez : kTeens, valorDe(unidad.isEmpty() ? QChar() : unidad[0]));
    QString palabras = palabra(cual == Idioma::Espanol ? kDecenas : kTens, decena);
    if (cual == Idioma::Espanol && unidad != u'0')
        palabras += QStringLiteral("y ");
    return palabras + NombreDigito(unidad, idioma);
}

QString NombreCientos(const QString& grupo, const QString& idioma)
{
    // Zero, or text that is not a number, gives no words, which is how palabrasDelEntero skips a
    // group of zeros.
    if (grupo.trimmed().toInt() == 0)
        return {};
    // The group is padded on the left to three digits, so "5" is read as "005".
    const QString digitos = grupo.rightJustified(3, u'0');
    const QString cien = digitos[0] == u'0' ? QString() : centenas(digitos[0], digitos.mid(1) == u"00", idioma);
    // A nonzero tens digit hands the last two digits to NombreDecenas: "250" gives "doscientos "
    // then "cincuenta ". Otherwise only the units digit follows the hundreds, so "105" gives
    // "ciento cinco".
    if (digitos[1] != u'0')
        return cien + NombreDecenas(digitos.mid(1), idioma);
    return cien + NombreDigito(digitos.mid(2), idioma);
}

QString MontoANombre(Currency monto, const QString& idioma, const QString& moneda)
{
    const Idioma cual = idiomaDe(idioma);
    // An unknown language returns before the amount is read at all.
    if (cual == Idioma::Otro)
        return {};
    // Plain decimal text, no trailing zeros: "1100.25", "-0.5".
    QString cifra = monto.toShortString();
    const bool negativo = cifra.startsWith(u'-');
    if (negativo)
        cifra.remove(0, 1);
    // Only the text after the point is the fraction. A single decimal is tenths, so ".5" becomes
    // "50" cents; with no point the fraction stays empty.
    QString fraccion = cifra.section(u'.', 1);
    if (fraccion.size() == 1)
        fraccion += u'0';
    const QString palabras = palabrasDelEntero(cifra.section(u'.', 0, 0).trimmed(), cual);

    QString texto;
    if (cual == Idioma::Espanol) {
        // Empty words mean a whole part of 0, so 0.25 reads "Cero pesos 25/100". A whole part of
        // exactly one drops the last letter of the currency, so "pesos" gives "Un peso".
        if (palabras.isEmpty())
            texto = "Cero " + moneda;
        else if (palabras.compare(u"Un", Qt::CaseInsensitive) == 0 || palabras.compare(u"Uno", Qt::CaseInsensitive) == 0)
            texto = "Un " + moneda.chopped(qMin<qsizetype>(1, moneda.size()));
        else
            texto = palabras.trimmed() + u' ' + moneda;
        // An empty fraction reads as 0, and the cents always print as two digits over 100, as in "
        // 00/100".
        const qlonglong centavos = fraccion.toLongLong();
        texto += u' ' + QString::number(centavos).rightJustified(2, u'0') + QStringLiteral("/100");
    } else {
        // English always names Dollars; only a whole part that spells exactly "One" takes the
        // singular.
        if (palabras.isEmpty())
            texto = QStringLiteral("zero Dollars");
        else if (palabras == u"One")
            texto = QStringLiteral("One Dollar");
        else
            texto = palabras + QStringLiteral(" Dollars");
        // The cents print as the decimal digits themselves: 1.5 gives "One Dollar and 50 Cents".
        texto += fraccion.isEmpty() ? QStringLiteral(" and zero Cents") : " and " + fraccion + " Cents";
    }
    // Only the first character is raised, so "veinte y un pesos" becomes "Veinte y un pesos".
    texto = texto.left(1).toUpper() + texto.mid(1);
    if (!negativo)
        return texto;
    // The Spanish words go on the sentence in lower case; the English keep their capitals.
    if (cual == Idioma::Espanol)
        return "Menos " + texto.left(1).toLower() + texto.mid(1);
    return "Minus " + texto;
}

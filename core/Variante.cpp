/*
 * Turns database values into the station's texts, Booleans and money amounts. TextoDeValor sends
 * doubles to TextoNumero and date-times to TextoFechaHora, and TextoMoneda for Currency builds on
 * TextoMiles. BooleanoDeValor and MonedaDeValor take numeric types directly and otherwise fall
 * back to parsing the value's text.
 */
#include "core/Variante.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

QString TextoNumero(double value)
{
    // NaN and infinities have no decimal form, so they print as "0".
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Negative zero compares equal to 0 here, so it prints "0" and never "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits: d.dddddddddddddde[+-]x
    const QString scientific = QString::number(value, 'e', 14);
    const qsizetype e = scientific.indexOf('e');
    const bool negative = scientific.startsWith('-');
    QString digits = scientific.left(e).remove('-').remove('.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QString text;
    // A negative exponent puts zeros after the point: -0.5 has digits "5" and exponent -1, so "0."
    // plus no zeros plus "5", then the sign.
    if (exponent < 0) {
        text = "0." + QString(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), '0');
    } else {
        text = digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    }
    return negative ? '-' + text : text;
}

QString TextoMoneda(double value)
{
    static const QLocale miles(QLocale::English, QLocale::UnitedStates);
    const QString cifra = miles.toString(std::abs(value), 'f', 2);
    // The sign is dropped when the amount rounds to zero, so -0.004 prints "$0.00" rather than
    // "-$0.00".
    return (value < 0 && cifra != QLatin1String("0.00") ? "-$" : "$") + cifra;
}

QString TextoMiles(Currency monto)
{
    QString cifra = monto.toString(2);
    const bool negativo = cifra.startsWith(u'-');
    const qsizetype inicio = negativo ? 1 : 0;
    // Commas go in every three digits leftward from the point: in "1234567.50" at position 4, then
    // 1, giving "1,234,567.50". The loop stops at the sign, so "-123.00" gets none.
    for (qsizetype coma = cifra.indexOf(u'.') - 3; coma > inicio; coma -= 3)
        cifra.insert(coma, u',');
    return cifra;
}

QString TextoMoneda(Currency monto)
{
    const QString cifra = TextoMiles(monto);
    return cifra.startsWith(u'-') ? "-$" + cifra.mid(1) : "$" + cifra;
}

QString TextoFechaHora(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString TextoDeValor(const QVariant& value)
{
    if (value.isNull())
        return {};
    // Integer types reach the default case, so they print without ".0".
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return TextoNumero(value.toDouble());
    case QMetaType::QDateTime:
        return TextoFechaHora(value.toDateTime());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return value.toString();
    }
}

std::optional<bool> BooleanoDeValor(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        // Every numeric type is judged as a double, so 0.0 is false and -1 is true.
        return value.toDouble() != 0;
    default:
        break;
    }
    // Other types, texts included, go by their trimmed text: " true " is true, "-1" parses as a
    // number and is true, and "abc" gives nullopt.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    return std::nullopt;
}

Currency MonedaDeValor(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Whole numbers are multiplied by Currency::kScale to get units, with no round trip
        // through a double.
        return Currency::fromUnits(value.toLongLong() * Currency::kScale);
    case QMetaType::Double:
    case QMetaType::Float:
        return Currency::fromDouble(value.toDouble());
    default:
        break;
    }
    Currency parsed;
    // Any text that Currency::parse rejects gives zero instead of a failure.
    return Currency::parse(value.toString(), parsed) ? parsed : Currency{};
}

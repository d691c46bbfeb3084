/*
 * Formats a moment by hand with fixed Spanish month and day names, so the output does not depend
 * on the system locale.
 */
#include "tickets/FechaHoraTicket.h"

#include <array>

namespace {

const std::array<const char*, 12> kMeses{"ene", "feb", "mar", "abr", "may", "jun",
                                         "jul", "ago", "sep", "oct", "nov", "dic"};
// By QDate::dayOfWeek(), Monday first.
const std::array<const char*, 7> kDias{"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};

QString mes(const QDate& fecha)
{
    // month() runs from 1 to 12, hence the index minus one.
    return QString::fromLatin1(kMeses[fecha.month() - 1]);
}

QString anio(const QDate& fecha)
{
    // Padded to four digits: the year 987 prints as "0987".
    return QString::number(fecha.year()).rightJustified(4, u'0');
}

QString dosDigitos(int valor)
{
    return QString::number(valor).rightJustified(2, u'0');
}

// "hh:mm" or "hh:mm:ss" on the twelve-hour clock, then the designator.
QString horaAmPm(const QTime& hora, bool segundos)
{
    // Hour 0 shows as 12 a.m. and hour 12 as 12 p.m.; 14:05:09 gives "02:05:09 p.m.".
    const int doce = hora.hour() % 12 == 0 ? 12 : hora.hour() % 12;
    QString texto = dosDigitos(doce) + u':' + dosDigitos(hora.minute());
    if (segundos)
        texto += u':' + dosDigitos(hora.second());
    return texto + (hora.hour() < 12 ? QStringLiteral(" a.m.") : QStringLiteral(" p.m."));
}

} // namespace

QString FechaHoraTicket(const QDateTime& momento, FormatoTicket formato)
{
    if (!momento.isValid())
        return {};
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    switch (formato) {
    case FormatoTicket::Fecha:
        return dosDigitos(fecha.day()) + u'/' + mes(fecha) + u'/' + anio(fecha);
    case FormatoTicket::Hora:
        return dosDigitos(hora.hour()) + u':' + dosDigitos(hora.minute());
    case FormatoTicket::HoraSegundosAmPm:
        return horaAmPm(hora, true);
    case FormatoTicket::HoraAmPm:
        return horaAmPm(hora, false);
    case FormatoTicket::FechaLarga:
        // The day names hold accented letters, so they are read as UTF-8; the month names are
        // plain ASCII.
        return QString::fromUtf8(kDias[fecha.dayOfWeek() - 1]) + QStringLiteral(", ") + QString::number(fecha.day())
               + u' ' + mes(fecha) + u' ' + anio(fecha);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

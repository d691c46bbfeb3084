#pragma once

// Dates and times as the tickets print them, with the station's Spanish
// names whatever the machine's language: months "ene" to "dic", days
// "domingo" to "sábado", the designators "a.m." and "p.m.".

#include <QDateTime>
#include <QString>

enum class FormatoTicket {
    Fecha,            // "dd/mmm/yyyy": "05/ene/2026"
    Hora,             // "hh:mm", 24 hours: "14:05"
    HoraSegundosAmPm, // "hh:mm:ss AMPM", 12 hours: "02:05:09 p.m."
    HoraAmPm,         // "hh:mm AMPM", 12 hours: "12:30 a.m."
    FechaLarga        // "dddd, d mmm yyyy": "lunes, 5 ene 2026"
};

// Empty for an invalid moment (a NULL read from the database).
QString FechaHoraTicket(const QDateTime& momento, FormatoTicket formato);

// Ticket dates and times, with the station's Spanish names on every machine.

#include <gtest/gtest.h>

#include "tickets/FechaHoraTicket.h"

#include <QLocale>

// Every case is checked under two default locales, English (United States) and German, and the
// expected texts stay the same either way: Spanish month abbreviations and "a.m."/"p.m." whatever
// QLocale's default is.
TEST(FechaHoraTicket, EachFormatWithSpanishMonthsAndDesignatorsWhateverTheLocale)
{
    // One moment per case with its text in each of the four formats; the 12-hour formats show that
    // 00:00 prints as 12 a.m., 12:00 as 12 p.m. and 13:01:02 as "01:01:02 p.m.", and the year 999
    // prints as "0999".
    const struct {
        QDateTime momento;
        const char* fecha;
        const char* hora;
        const char* conSegundos;
        const char* amPm;
    } casos[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(0, 0, 0)), "05/ene/2026", "00:00", "12:00:00 a.m.", "12:00 a.m."},
        {QDateTime(QDate(2026, 2, 14), QTime(8, 5, 9)), "14/feb/2026", "08:05", "08:05:09 a.m.", "08:05 a.m."},
        {QDateTime(QDate(2026, 3, 31), QTime(11, 59, 59)), "31/mar/2026", "11:59", "11:59:59 a.m.", "11:59 a.m."},
        {QDateTime(QDate(2026, 4, 1), QTime(12, 0, 0)), "01/abr/2026", "12:00", "12:00:00 p.m.", "12:00 p.m."},
        {QDateTime(QDate(2026, 5, 9), QTime(12, 30, 1)), "09/may/2026", "12:30", "12:30:01 p.m.", "12:30 p.m."},
        {QDateTime(QDate(2026, 6, 10), QTime(13, 1, 2)), "10/jun/2026", "13:01", "01:01:02 p.m.", "01:01 p.m."},
        {QDateTime(QDate(2026, 7, 11), QTime(20, 5, 0)), "11/jul/2026", "20:05", "08:05:00 p.m.", "08:05 p.m."},
        {QDateTime(QDate(2026, 8, 12), QTime(23, 59, 0)), "12/ago/2026", "23:59", "11:59:00 p.m.", "11:59 p.m."},
        {QDateTime(QDate(2026, 9, 13), QTime(9, 0)), "13/sep/2026", "09:00", "09:00:00 a.m.", "09:00 a.m."},
        {QDateTime(QDate(2026, 10, 20), QTime(9, 0)), "20/oct/2026", "09:00", "09:00:00 a.m.", "09:00 a.m."},
        {QDateTime(QDate(2026, 11, 30), QTime(9, 0)), "30/nov/2026", "09:00", "09:00:00 a.m.", "09:00 a.m."},
        {QDateTime(QDate(999, 12, 25), QTime(9, 0)), "25/dic/0999", "09:00", "09:00:00 a.m.", "09:00 a.m."},
    };
    // A default-built QLocale holds the current default, kept so the test can restore it for later
    // tests; only EXPECT checks run in between, so a failing case never skips the restore.
    const QLocale antes;
    for (const QLocale& local : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        QLocale::setDefault(local);
        for (const auto& caso : casos) {
            // Failures name the case by its expected date text.
            SCOPED_TRACE(caso.fecha);
            EXPECT_EQ(FechaHoraTicket(caso.momento, FormatoTicket::Fecha), caso.fecha);
            EXPECT_EQ(FechaHoraTicket(caso.momento, FormatoTicket::Hora), caso.hora);
            EXPECT_EQ(FechaHoraTicket(caso.momento, FormatoTicket::HoraSegundosAmPm), caso.conSegundos);
            EXPECT_EQ(FechaHoraTicket(caso.momento, FormatoTicket::HoraAmPm), caso.amPm);
        }
    }
    QLocale::setDefault(antes);
}

// The cases cover all seven weekdays, each full name in lower case with its accent where it has
// one, and days such as 1 and 5 print without a leading zero.
TEST(FechaHoraTicket, TheLongDateNamesEveryWeekdayInSpanishWithTheDayWithoutLeadingZero)
{
    const struct {
        QDate fecha;
        const char* larga;
    } casos[] = {
        {QDate(2026, 1, 5), "lunes, 5 ene 2026"},       {QDate(2026, 2, 10), "martes, 10 feb 2026"},
        {QDate(2026, 9, 30), "miércoles, 30 sep 2026"}, {QDate(2026, 10, 1), "jueves, 1 oct 2026"},
        {QDate(2026, 11, 13), "viernes, 13 nov 2026"},  {QDate(2026, 12, 19), "sábado, 19 dic 2026"},
        {QDate(999, 12, 25), "miércoles, 25 dic 0999"},    {QDate(2026, 3, 1), "domingo, 1 mar 2026"},
    };
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Every date gets the time 23:59, which the long format leaves out.
    for (const auto& caso : casos)
        EXPECT_EQ(FechaHoraTicket(QDateTime(caso.fecha, QTime(23, 59)), FormatoTicket::FechaLarga),
                  QString::fromUtf8(caso.larga));
    QLocale::setDefault(antes);
}

TEST(FechaHoraTicket, AnInvalidMomentGivesAnEmptyText)
{
    // A default QDateTime is invalid, and each of the five formats must turn it into an empty
    // string.
    for (const FormatoTicket formato : {FormatoTicket::Fecha, FormatoTicket::Hora, FormatoTicket::HoraSegundosAmPm,
                                        FormatoTicket::HoraAmPm, FormatoTicket::FechaLarga})
        EXPECT_EQ(FechaHoraTicket(QDateTime(), formato), "");
}

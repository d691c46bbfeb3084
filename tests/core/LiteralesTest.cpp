/*
 * Checks the SQL literal builders with the default locale set to German: texts, integers, doubles,
 * money and timestamps must each come out in one fixed form. It also checks that ContieneSQL turns
 * a text into a LIKE pattern that matches it as it stands.
 */
#include <gtest/gtest.h>

#include "core/Literales.h"

#include <QLocale>

TEST(Literales, EveryKindOfValueIsWrittenOneWayWhateverTheLocale)
{
    // The default locale is saved here and put back at the end, so later tests in the same process
    // see the locale they started with.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // a comma for the point
    // The money cases show that Currency units are ten-thousandths: 185000 gives 18.5 and -1 gives
    // -0.0001, with trailing zeros dropped.
    const struct {
        QString literal, expected;
    } cases[] = {
        {TextoSQL(""), "''"},
        {TextoSQL("O'Neil ''x''"), "'O''Neil ''''x'''''"},
        {TextoSQL("Peña; DELETE FROM Comanda --"), "'Peña; DELETE FROM Comanda --'"},
        {NumeroSQL(qint16(-3)), "-3"},
        {NumeroSQL(Q_INT64_C(4000123412341234)), "4000123412341234"},
        {NumeroSQL(1851.75), "1851.75"},
        {NumeroSQL(1e20), "100000000000000000000"},
        {MonedaSQL(Currency::fromUnits(185000)), "18.5"},
        {MonedaSQL(Currency::fromUnits(-1)), "-0.0001"},
        {FechaHoraSQL(QDateTime(QDate(2026, 12, 14), QTime(13, 5, 9))), "'2026-12-14T13:05:09'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.literal, c.expected);
    QLocale::setDefault(before);
}

TEST(Literales, ATextSearchedAsItStandsEscapesWildcardsSetsAndApostrophes)
{
    // Each pattern wraps the text in % wildcards, doubles apostrophes, and puts the ESCAPE
    // character backslash before \, %, _ and [; for example "50%" becomes '%50\%%'.
    const struct {
        QString texto, patron;
    } cases[] = {
        {"oro", R"('%oro%' ESCAPE '\')"},
        {"d'Oro", R"('%d''Oro%' ESCAPE '\')"},
        {"50%", R"('%50\%%' ESCAPE '\')"},
        {"A_B", R"('%A\_B%' ESCAPE '\')"},
        {"[n-o]", R"('%\[n-o]%' ESCAPE '\')"},
        {"1\\2", R"('%1\\2%' ESCAPE '\')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContieneSQL(c.texto), c.patron);
}

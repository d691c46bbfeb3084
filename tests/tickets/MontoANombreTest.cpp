// Amounts in words, exactly as the tickets print them, double blanks included.

#include <gtest/gtest.h>

#include "tickets/MontoANombre.h"

namespace {

// Parses the text into a Currency; if the text does not parse, the test fails with the text named
// and the default value is returned.
Currency monto(const char* texto)
{
    Currency valor;
    EXPECT_TRUE(Currency::parse(texto, valor)) << texto;
    return valor;
}

} // namespace

// Where a group ends in a round ten or hundred, its words end in a blank, so the next word follows
// after two blanks: "Treinta  mil", "One hundred  Dollars". One takes the singular, as in "Un
// peso" and "One Dollar".
TEST(MontoANombre, TheTableInSpanishPesosAndInEnglish)
{
    // The fraction after the slash follows the amount's decimals as written: "0.5" gives 50/100,
    // "12.345" gives 345/100, and "1.0001" gives 01/100 in Spanish but 0001 Cents in English; no
    // cents read "00/100" or "zero".
    const struct {
        const char* monto;
        const char* espanol;
        const char* ingles;
    } casos[] = {
        {"0", "Cero pesos 00/100", "Zero Dollars and zero Cents"},
        {"0.5", "Cero pesos 50/100", "Zero Dollars and 50 Cents"},
        {"1", "Un peso 00/100", "One Dollar and zero Cents"},
        {"1.5", "Un peso 50/100", "One Dollar and 50 Cents"},
        {"21", "Veinte y un pesos 00/100", "Twenty One Dollars and zero Cents"},
        {"100", "Cien pesos 00/100", "One hundred  Dollars and zero Cents"},
        {"101", "Ciento un pesos 00/100", "One hundred One Dollars and zero Cents"},
        {"121", "Ciento veinte y un pesos 00/100", "One hundred Twenty One Dollars and zero Cents"},
        {"1000", "Un mil pesos 00/100", "One Thousand  Dollars and zero Cents"},
        {"1100.25", "Un mil cien pesos 25/100", "One Thousand One hundred  Dollars and 25 Cents"},
        {"30000", "Treinta  mil pesos 00/100", "Thirty  Thousand  Dollars and zero Cents"},
        {"1000000", "Un millón pesos 00/100", "One Million  Dollars and zero Cents"},
        {"2000000", "Dos millón pesos 00/100", "Two Million  Dollars and zero Cents"},
        {"12.345", "Doce pesos 345/100", "Twelve Dollars and 345 Cents"},
        // Beyond the table.
        {"2000000000", "Dos mil millones pesos 00/100", "Two Billion  Dollars and zero Cents"},
        {"1000000000000", "Un trillón pesos 00/100", "One Trillion  Dollars and zero Cents"},
        {"999", "Novecientos noventa y nueve pesos 00/100", "Nine hundred Ninety Nine Dollars and zero Cents"},
        {"515.05", "Quinientos quince pesos 05/100", "Five hundred Fifteen Dollars and 05 Cents"},
        {"710", "Setecientos diez pesos 00/100", "Seven hundred Ten Dollars and zero Cents"},
        {"268", "Doscientos sesenta y ocho pesos 00/100", "Two hundred Sixty Eight Dollars and zero Cents"},
        {"40", "Cuarenta pesos 00/100", "Forty  Dollars and zero Cents"},
        {"1.0001", "Un peso 01/100", "One Dollar and 0001 Cents"},
        {"3016", "Tres mil dieciseis pesos 00/100", "Three Thousand Sixteen Dollars and zero Cents"},
        {"922337203685477.5807",
         "Novecientos veinte y dos trillón trescientos treinta y siete mil millones doscientos tres millón "
         "seiscientos ochenta y cinco mil cuatrocientos setenta y siete pesos 5807/100",
         "Nine hundred Twenty Two Trillion Three hundred Thirty Seven Billion Two hundred Three Million Six hundred "
         "Eighty Five Thousand Four hundred Seventy Seven Dollars and 5807 Cents"},
        // Negative amounts: the words of the absolute value after "Menos " or "Minus ".
        {"-21", "Menos veinte y un pesos 00/100", "Minus Twenty One Dollars and zero Cents"},
        {"-0.5", "Menos cero pesos 50/100", "Minus Zero Dollars and 50 Cents"},
        {"-1", "Menos un peso 00/100", "Minus One Dollar and zero Cents"},
    };
    // Each amount is parsed once for each language, and both calls pass the currency word "pesos".
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monto);
        EXPECT_EQ(MontoANombre(monto(caso.monto), "ESPAÑOL", "pesos"), QString::fromUtf8(caso.espanol));
        EXPECT_EQ(MontoANombre(monto(caso.monto), "INGLES", "pesos"), QString::fromUtf8(caso.ingles));
    }
}

TEST(MontoANombre, TheLanguageIsReadInUpperCaseAndTheCurrencyServesSpanishOnly)
{
    // The language is upper-cased before it is compared, so "español" and "Español" both work; in
    // Spanish the currency word is used as given for plurals and without its final "s" for one,
    // which gives "dólare".
    EXPECT_EQ(MontoANombre(monto("1"), "español", "dólares"), "Un dólare 00/100");
    EXPECT_EQ(MontoANombre(monto("2"), "Español", "dólares"), "Dos dólares 00/100");
    EXPECT_EQ(MontoANombre(monto("2"), "ingles", "pesos"), "Two Dollars and zero Cents");
    // Any other spelling gives an empty text, even "ESPANOL" without the Ñ or "INGLÉS" with an
    // accent.
    for (const char* otro : {"FRANCES", "", "ESPANOL", "INGLÉS"})
        EXPECT_EQ(MontoANombre(monto("21"), otro, "pesos"), "") << otro;
}

// A digit 0 or a non-digit has no word, and an unknown language gives an empty text for digits and
// tens.
TEST(MontoANombre, TheWordsOfDigitsTensAndHundreds)
{
    // Round tens such as "30" end in a blank, matching the double blanks in the table above, and
    // the hundreds keep a blank when the rest is zero ("cien ", "Two hundred "); fewer than three
    // digits are read as the lower places, so "5" is cinco and "020" is Twenty.
    const struct {
        QString palabras;
        const char* esperado;
    } casos[] = {
        {NombreDigito("1", "ESPAÑOL"), "un"},
        {NombreDigito("9", "INGLES"), "Nine"},
        {NombreDigito("0", "ESPAÑOL"), ""},
        {NombreDigito("x", "ESPAÑOL"), ""},
        {NombreDigito("5", "FRANCES"), ""},
        {NombreDecenas("30", "ESPAÑOL"), "treinta "},
        {NombreDecenas("30", "INGLES"), "Thirty "},
        {NombreDecenas("21", "ESPAÑOL"), "veinte y un"},
        {NombreDecenas("16", "ESPAÑOL"), "dieciseis"},
        {NombreDecenas("19", "INGLES"), "Nineteen"},
        {NombreDecenas("45", "FRANCES"), ""},
        {NombreCientos("0", "ESPAÑOL"), ""},
        {NombreCientos("000", "INGLES"), ""},
        {NombreCientos("5", "ESPAÑOL"), "cinco"},
        {NombreCientos("100", "ESPAÑOL"), "cien "},
        {NombreCientos("101", "ESPAÑOL"), "ciento un"},
        {NombreCientos("300", "ESPAÑOL"), "trescientos "},
        {NombreCientos("400", "ESPAÑOL"), "cuatrocientos "},
        {NombreCientos("600", "ESPAÑOL"), "seiscientos "},
        {NombreCientos("800", "ESPAÑOL"), "ochocientos "},
        {NombreCientos("900", "ESPAÑOL"), "novecientos "},
        {NombreCientos("200", "INGLES"), "Two hundred "},
        {NombreCientos("020", "INGLES"), "Twenty "},
        {NombreCientos("200", "FRANCES"), " hundred "},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.palabras, QString::fromUtf8(caso.esperado));
}

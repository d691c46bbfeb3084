/*
 * Tests the general helpers. Redondear rounds amounts and rejects values outside the currency
 * range. ValorNumerico and MontoNumerico read the digits and the first point of a text.
 * NumeroAlInicio reads the number that starts a text. The tests also cover the layout that
 * ConfigurarPantalla writes into kalvo, the machine name, and the server time helpers. The tests
 * that need the branch database use the BaseSucursal fixture.
 */
#include "BaseSucursal.h"

#include "core/General.h"
#include "platform/Currency.h"

#include <QHostInfo>

#include <cmath>
#include <limits>

TEST(Redondear, WorksOnTheDecimalValueOfTheAmount)
{
    const struct {
        double valor;
        double esperado;
    } casos[] = {
        {10.9, 10.9},   {100.9, 100.9}, {10.1, 10.1},  {1.1, 1.1},     {1.9, 1.9},
        {2.9, 2.9},     {2.675, 2.68},  {10.135, 10.14}, {10.95, 11},  {10.05, 10},
        {10.5, 10.5},   {0.125, 0.12},  {0.375, 0.38}, {-2.95, -3},    {-0.05, 0},
        {0.1, 0.1},     {-1.235, -1.24}, {0, 0},       {99.99, 100},   {1234.5678, 1234.57},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Redondear(caso.valor), caso.esperado) << "valor " << caso.valor;
}

TEST(Redondear, NeverGivesANegativeZero)
{
    EXPECT_FALSE(std::signbit(Redondear(-0.05)));
    EXPECT_FALSE(std::signbit(Redondear(-0.0001)));
}

TEST(Redondear, AnAmountBeyondTheCurrencyRangeIsAnErrorNeverAWrappedAmount)
{
    // The range bound lies between 9.2e14 and 9.3e14. Values past it on either side, infinity and
    // NaN all throw CurrencyRangeError.
    EXPECT_EQ(Redondear(9.2e14), 9.2e14);
    for (const double valor : {9.3e14, -9.3e14, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(Redondear(valor), CurrencyRangeError) << valor;
}

TEST(ValorNumerico, KeepsDigitsAndOnePoint)
{
    const struct {
        const char* texto;
        double esperado;
    } casos[] = {
        {"$1,234.50", 1234.5}, {"1.2.3", 1.2}, {"-5", 5},   {"", 0},         {"abc", 0},
        {".", 0},              {"5.", 5},      {".25", 0.25}, {"$ 1 000 M.N.", 1000},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ValorNumerico(caso.texto), caso.esperado) << "texto '" << caso.texto << "'";
        EXPECT_EQ(MontoNumerico(caso.texto), Currency::fromDouble(caso.esperado)) << "texto '" << caso.texto << "'";
    }
    // Money is read from the digits, never through a double.
    EXPECT_EQ(MontoNumerico("922,337,203,685.4775").units(), 9223372036854775);
    EXPECT_EQ(MontoNumerico("99999999999999999999"), Currency());
}

TEST(NumeroAlInicio, ReadsTheNumberThatStartsTheText)
{
    const struct {
        const char* texto;
        double esperado;
    } casos[] = {
        {"18.5", 18.5}, {"  -3.25abc", -3.25}, {"32 cols", 32}, {"", 0}, {"abc", 0},
        {"1.2.3", 1.2}, {"+7", 7},             {".5", 0.5},     {"-", 0},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(NumeroAlInicio(caso.texto), caso.esperado) << "texto '" << caso.texto << "'";
}

TEST(ConfigurarPantalla, FirstCallGivesTheFullLayoutLaterCallsTheSmallButtons)
{
    // Resetting first makes this the first call. The reset at the end keeps the changed globals
    // from reaching later tests.
    ReiniciarEstadoGlobal();
    ConfigurarPantalla(nullptr);
    EXPECT_EQ(kalvo.MnAnchoPantalla, 24000);
    EXPECT_EQ(kalvo.MnAltoPantalla, 13500);
    EXPECT_EQ(kalvo.MnFuenteListas, 22);
    EXPECT_EQ(kalvo.MnAnchoBotonProducto, 1800);
    EXPECT_EQ(kalvo.MnAltoBotonProducto, 600);
    EXPECT_EQ(kalvo.MnAnchoBotonMenu, 1620);
    EXPECT_EQ(kalvo.MnAltoBotonMenu, 1200);
    EXPECT_EQ(kalvo.MnAnchoBotonFuncion, 1620);
    EXPECT_EQ(kalvo.MnAltoBotonFuncion, 1200);
    EXPECT_EQ(kalvo.MnFuenteBotonProducto, 8);

    // The second call keeps the screen size but switches to the smaller buttons, for example
    // product buttons shrink from 1800x600 to 1150x620.
    ConfigurarPantalla(nullptr);
    EXPECT_EQ(kalvo.MnAnchoPantalla, 24000);
    EXPECT_EQ(kalvo.MnAltoPantalla, 13500);
    EXPECT_EQ(kalvo.MnFuenteListas, 12);
    EXPECT_EQ(kalvo.MnAnchoBotonProducto, 1150);
    EXPECT_EQ(kalvo.MnAltoBotonProducto, 620);
    EXPECT_EQ(kalvo.MnAnchoBotonMenu, 1480);
    EXPECT_EQ(kalvo.MnAltoBotonMenu, 870);
    EXPECT_EQ(kalvo.MnAnchoBotonFuncion, 1300);
    EXPECT_EQ(kalvo.MnAltoBotonFuncion, 800);
    EXPECT_EQ(kalvo.MnFuenteBotonMenu, 8);
    EXPECT_EQ(kalvo.MnFuenteBotonFuncion, 8);
    ReiniciarEstadoGlobal();
}

TEST(NombreEquipo, IsTheNameTheSystemReports)
{
    EXPECT_EQ(NombreEquipo(), QHostInfo::localHostName());
}

using FechaHora = BaseSucursal;

TEST_F(FechaHora, TheServerTimeIsTheDatabaseLocalTime)
{
    // The server time must fall within one second either side of the local clock read around the
    // call.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime hora = FechaHoraServidor();
    const QDateTime despues = QDateTime::currentDateTime().addSecs(1);
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, despues);
}

TEST_F(FechaHora, ARowGivesTheServerClockNoRowTheLocalClock)
{
    const QDateTime servidor(QDate(2026, 2, 1), QTime(23, 59, 30));
    db::Recordset conHora({"Hora"}, {{servidor}});
    EXPECT_EQ(HoraDeFilas(conHora), servidor);

    // With no rows, HoraDeFilas gives the current local time, so the result is bracketed by two
    // clock reads.
    db::Recordset sinFilas({"Hora"}, {});
    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime local = HoraDeFilas(sinFilas);
    EXPECT_GE(local, antes);
    EXPECT_LE(local, QDateTime::currentDateTime());
}

TEST_F(FechaHora, AQueryThatCannotRunIsReportedAndReachesTheCaller)
{
    // With the connection closed, the query fails: exactly one message is shown, and the
    // db::DbError still reaches the caller.
    MoConexion().close();
    QStringList mensajes;
    responderMensaje(mensajes);
    EXPECT_THROW(FechaHoraServidor(), db::DbError);
    EXPECT_EQ(mensajes.size(), 1);
}

// The cancellation ticket's texts, as handed to the print queue.

#include "tickets/TicketCancelacion.h"

#include <gtest/gtest.h>

#include <QList>

#include <ostream>

// Quotes a QString in gtest's failure output, so a mismatched ticket text reads as text.
inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

namespace {

QString b(int blancos)
{
    return QString(blancos, u' ');
}

// Every line text of the cancellation ticket starts with this pair, and each header field ends
// with it.
const QString CRLF = QStringLiteral("\r\n");

} // namespace

TEST(TicketCancelacion, HeaderNamesCancellerWaiterTableOrderWithAnnexAndReason)
{
    // The six fields go in as date, canceller, waiter, table, order with annex and reason; the
    // title carries a <B> mark and the header ends in two breaks.
    EXPECT_EQ(TextoEncabezadoCancelacion(
                  {"14/12/2026 13:05", "gerente1", "Mesero1", "12", "4567-1", "Error del mesero"}, 32),
              "14/12/2026 13:05" + CRLF + CRLF + "<B>    *** Cancelaciones ***</B>" + CRLF + CRLF + CRLF
                  + "Gerente: gerente1" + CRLF + "Empleado: Mesero1" + CRLF + "Mesa: 12" + CRLF + "Comanda: 4567-1"
                  + CRLF + "Razón: Error del mesero" + CRLF + CRLF);
}

TEST(TicketCancelacion, LinesAndTotalEndAtTheTicketWidth)
{
    struct Caso {
        QString texto;
        int ancho;
        QString esperado;
    };
    const QList<Caso> casos{
        {TextoLineaCancelacion("Taco al pastor", 185.5, 32), 32, CRLF + "Taco al pastor" + b(12) + "185.50"},
        {TextoLineaCancelacion("Taco al pastor", 185.5, 40), 40, CRLF + "Taco al pastor" + b(20) + "185.50"},
        {TextoLineaCancelacion("    Extra queso", 15, 32), 32, CRLF + "    Extra queso" + b(12) + "15.00"},
        {TextoLineaCancelacion("    Extra queso", 15, 40), 40, CRLF + "    Extra queso" + b(20) + "15.00"},
        {TextoLineaCancelacion("Arrachera", 1234.5, 32), 32, CRLF + "Arrachera" + b(15) + "1,234.50"},
        {TextoLineaCancelacion("Arrachera", 1234.5, 40), 40, CRLF + "Arrachera" + b(23) + "1,234.50"},
        {TextoTotalCancelacion(185.5, 32), 32, "<N>* Anulación Total * " + b(5) + "$185.50"},
        {TextoTotalCancelacion(185.5, 40), 40, "<N>* Anulación Total * " + b(13) + "$185.50"},
        {TextoTotalCancelacion(1234.5, 32), 32, "<N>* Anulación Total * " + b(3) + "$1,234.50"},
        {TextoTotalCancelacion(1234.5, 40), 40, "<N>* Anulación Total * " + b(11) + "$1,234.50"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(caso.texto, caso.esperado);
        // The width leaves out a line's leading CRLF (2) or a total's <N> (3): "Taco al pastor" 14
        // + 12 blanks + "185.50" 6 = 32, and "* Anulación Total * " 20 + 5 + "$185.50" 7 = 32.
        EXPECT_EQ(caso.texto.mid(caso.texto.startsWith(CRLF) ? 2 : 3).size(), caso.ancho) << caso.texto.toStdString();
    }
}

// The amount prints whole and the line ends at the width: the name gives
// way to a long amount, one blank kept between them.
TEST(TicketCancelacion, LongNamesAreCutToTwentyFiveOrToWhatTheAmountLeaves)
{
    const QString treinta = QStringLiteral("Hamburguesa doble con tocino!");  // 29 characters, then one more
    // The name stops at 25: 25 + 2 blanks + "12.00" 5 = 32.
    EXPECT_EQ(TextoLineaCancelacion(treinta + "X", 12, 32), CRLF + treinta.left(25) + b(2) + "12.00");
    // "12,345.67" is 9 wide, so the name keeps 32 − 9 − 1 = 22.
    EXPECT_EQ(TextoLineaCancelacion(treinta + "X", 12345.67, 32), CRLF + treinta.left(22) + " " + "12,345.67");
    EXPECT_EQ(TextoLineaCancelacion(treinta + "X", 12345.67, 40), CRLF + treinta.left(25) + b(6) + "12,345.67");
    // "1,234,567.50" is 12 wide: 32 − 12 − 1 = 19 name characters.
    EXPECT_EQ(TextoLineaCancelacion(treinta + "X", 1234567.5, 32), CRLF + treinta.left(19) + " " + "1,234,567.50");
    // At 24 the 20-character label and the 13-character amount don't fit, so a single blank
    // separates them and the line runs to 34.
    EXPECT_EQ(TextoTotalCancelacion(1234567.5, 24), "<N>* Anulación Total *  $1,234,567.50");
}

// A long waiter's name or reason takes lines of the width, broken at blanks.
TEST(TicketCancelacion, HeaderFieldsBreakAtBlanksIntoLinesOfTheWidth)
{
    const QString texto = TextoEncabezadoCancelacion(
        {"h", "ADMIN", "Maximiliano Bartolomé de la Santísima Trinidad", "2", "996", "Producto dañado"}, 32);
    // "Empleado: Maximiliano Bartolomé" is 31 characters; adding " de" would pass 32, so the rest
    // starts the next line.
    EXPECT_TRUE(texto.contains(CRLF + "Empleado: Maximiliano Bartolomé" + CRLF + "de la Santísima Trinidad" + CRLF
                               + "Mesa: 2"))
        << texto.toStdString();
}

TEST(TicketCancelacion, ApostrophesAreDoubled)
{
    // The 17 blanks are counted on the name before doubling: 10 + 17 + 5 = 32, so the printed line
    // is 33.
    EXPECT_EQ(TextoLineaCancelacion("Vino d'Oro", 10, 32), CRLF + "Vino d''Oro" + b(17) + "10.00");
    EXPECT_TRUE(TextoEncabezadoCancelacion({"h", "O'Neil", "D'Arcy", "1", "2", "Error d'origen"}, 32)
                    .contains("Gerente: O''Neil\r\nEmpleado: D''Arcy\r\nMesa: 1\r\nComanda: 2\r\nRazón: Error d''origen"));
}

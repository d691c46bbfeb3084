// The printers the printing screens choose, on the demo branch: ticket
// printers 4 (terminal 1) and 5 (terminal 2), invoice printer 6 (terminal
// 1), the cold kitchen's 10; the bar's printer 3 is not active.

#include "tests/core/BaseSucursal.h"

#include "core/Impresoras.h"

#include <optional>

class Impresoras : public BaseSucursal {
protected:
    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // The printer `elegir` gives on `terminal`, and the messages it shows.
    static std::pair<std::optional<qint32>, QStringList> elegidaEn(
        qint16 terminal, const std::function<std::optional<qint32>()>& elegir, int mensajes)
    {
        // Sets the terminal and then runs `elegir` inside mensajesAceptados, which answers
        // `mensajes` messages and returns their texts alongside the printer chosen.
        kalvo.MnTerminal = terminal;
        std::optional<qint32> impresora;
        const QStringList textos = mensajesAceptados(mensajes, [&] { impresora = elegir(); });
        return {impresora, textos};
    }
};

TEST_F(Impresoras, EachTerminalHasItsTicketPrinterAndATerminalWithoutOneTellsTheCallersMessage)
{
    using Eleccion = std::function<std::optional<qint32>()>;
    const Eleccion noHayDefinidas = [] { return ImpresoraDeTickets(SinImpresoraDeTickets::NoHayDefinidas); };
    const Eleccion noExiste = [] { return ImpresoraDeTickets(SinImpresoraDeTickets::NoExiste); };
    // When the terminal has a ticket printer, both message choices return the same one; they
    // differ only in the message shown when it has none.
    for (const Eleccion& elegir : {noHayDefinidas, noExiste}) {
        EXPECT_EQ(elegidaEn(1, elegir, 0).first, 4);
        EXPECT_EQ(elegidaEn(2, elegir, 0).first, 5);
    }
    EXPECT_EQ(elegidaEn(3, noHayDefinidas, 1),
              std::make_pair(std::optional<qint32>(),
                             QStringList{"No hay definidas impresoras locales en esta terminal"}));
    EXPECT_EQ(elegidaEn(3, noExiste, 1),
              std::make_pair(std::optional<qint32>(), QStringList{"No existe la impresora local de tickets"}));

    // Of several, the lowest number; the invoice printer is no ticket printer.
    ejecutar("INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido, ID_Terminal, EsDeCheques) "
             "VALUES (9, 'T9', 9, 2, 1), (7, 'T7', 7, 2, 1)");
    // Clearing EsDeCheques on printer 4 leaves terminal 1 with no ticket printer, which the last
    // check shows through the message.
    ejecutar("UPDATE Impresora SET EsDeCheques=0 WHERE ID_Impresora=4");
    // Printer 5 still wins over the new 7 and 9 as the lowest number. Once 5 is deleted, 7 is the
    // lowest.
    EXPECT_EQ(elegidaEn(2, noExiste, 0).first, 5);
    ejecutar("DELETE FROM Impresora WHERE ID_Impresora=5");
    EXPECT_EQ(elegidaEn(2, noExiste, 0).first, 7);
    EXPECT_EQ(elegidaEn(1, noExiste, 1).second, QStringList{"No existe la impresora local de tickets"});
}

TEST_F(Impresoras, TheInvoicePrinterIsTheTerminalsFiscalOne)
{
    // Terminal 1 gets invoice printer 6. Terminal 2 has none, so it gets an empty result and one
    // message.
    EXPECT_EQ(elegidaEn(1, ImpresoraFiscal, 0).first, 6);
    EXPECT_EQ(elegidaEn(2, ImpresoraFiscal, 1),
              std::make_pair(std::optional<qint32>(), QStringList{"No hay impresoras fiscales en esta terminal!"}));
}

TEST_F(Impresoras, TheActivePrintersAreThoseInStateAOfEveryTerminal)
{
    // A printer written naming only its number, name and redirection is active.
    ejecutar("INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido) VALUES (11, 'POSTRES', 11)");
    // Printer 2 set to state 'L' drops out and printer 3 was never active. The rest come ordered
    // by number with their names, including 11 with its unnamed columns left at their defaults.
    ejecutar("UPDATE Impresora SET Estado_Impresora='L' WHERE ID_Impresora=2");
    EXPECT_EQ(ImpresorasActivas(), (QList<ImpresoraActiva>{{1, "CAJA 1"},
                                                            {4, "TICKETS CAJA 1"},
                                                            {5, "TICKETS MESERO 2"},
                                                            {6, "FACTURAS CAJA 1"},
                                                            {10, "COCINA FRIA"},
                                                            {11, "POSTRES"}}));

    // A query that fails because the table is gone gives an empty list rather than an exception.
    ejecutar("DROP TABLE Impresora");
    EXPECT_TRUE(ImpresorasActivas().isEmpty());
}

// When the bill is not printed: order 0, a terminal without a ticket
// printer, and every failure on the way, which leaves nothing in the spool.

#include "tests/tickets/CuentaDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "core/Bitacora.h"
#include "core/Pantallas.h"
#include "tickets/RegistrarPantallasTickets.h"

#include <QDir>

#include <memory>

namespace {

// Another terminal on the branch's file, made once the station is connected.
std::unique_ptr<OtraTerminal> otra;

} // namespace

class BillNotPrinted : public CuentaDePrueba {};

TEST_F(BillNotPrinted, OrderZeroGivesFalseQuietly)
{
    EXPECT_FALSE(imprimir(false, 0));
    EXPECT_TRUE(mensajes_.isEmpty());
    EXPECT_TRUE(archivosDelSpool().isEmpty()) << "not even a job number was taken";
}

TEST_F(BillNotPrinted, ATerminalWithoutATicketPrinterSaysSo)
{
    // Terminal 3 has no ticket printer on the demo branch, while terminal 1 has printer 4.
    kalvo.MnTerminal = 3;
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(mensajes_, QStringList{"No hay definidas impresoras locales en esta terminal"});
    EXPECT_TRUE(archivosDelSpool().isEmpty());
}

TEST_F(BillNotPrinted, AFailureOnTheWayIsShownAndLoggedAndItsJobNeverAppears)
{
    const struct {
        const char* caso;
        std::function<void()> preparar;
        QString descripcion;
        qint32 numero;
    } casos[] = {
        {"no CVEEMPRESA", [] { ejecutar("DELETE FROM Parametros WHERE Id_Parametro='CVEEMPRESA'"); },
         "Variable de objeto no establecida", 91},
        {"no company row", [] { ejecutar("DELETE FROM Empresas"); },
         "Either BOF or EOF is True, or the current record has been deleted.", db::kNoCurrentRecord},
        {"a company name 66 long at 32",
         [] { ejecutar("UPDATE Empresas SET RazonSocial='" + QString(66, 'R') + "'"); },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"a total of a million", [] { linea("Banquete", "862068.9655", "137931.0345"); },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"no TC_US with function 10",
         [] {
             kalvo.MbFunciones[10] = true;
             ejecutar("DELETE FROM Parametros WHERE Id_Parametro='TC_US'");
         },
         "No coinciden los tipos", 13},
        {"TC_US 0 with function 10",
         [] {
             kalvo.MbFunciones[10] = true;
             ejecutar("UPDATE Parametros SET Valor_Num=0 WHERE Id_Parametro='TC_US'");
         },
         "División por cero", 11},
        {"an item on a ticket of 25",
         [] {
             // The company name is one letter, so that at 25 the item line, not the head, is what
             // fails.
             kalvo.MnAnchoTicket = 25;
             ejecutar("UPDATE Empresas SET RazonSocial='R'");
             linea("Pan", "25", "0");
         },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"a table line wider than the ticket",
         [] {
             // At 14, the table line's 10 and 5 characters make 15 even with no blank between
             // them. The other head lines are emptied or shortened, so this is the line that
             // fails.
             kalvo.MnAnchoTicket = 14;
             ejecutar("UPDATE Empresas SET RazonSocial='R', Calle='', Colonia='', DelMunicipio='', Estado=''");
             ejecutar("UPDATE Parametros SET Valor_Cad='' WHERE Id_Parametro='SUCURSAL'");
             ejecutar("UPDATE Comanda SET Num_Mesa=12345 WHERE ID_Comanda=4567");  // "Mesa 12345" and "14:10"
         },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"the payments unreadable", [] { ejecutar("DROP VIEW Vw_PagosXCuenta"); }, "Variable de objeto no establecida",
         91},
    };
    // Each case rebuilds branch and order, breaks one thing and prints with payments, so the
    // payments view is read. The million case charges 862068.9655 + 137931.0345 = 1000000.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        prepararCuenta();
        caso.preparar();
        EXPECT_FALSE(imprimir(true));
        EXPECT_EQ(mensajes_, QStringList{"Error al imprimir el ticket: " + caso.descripcion});
        // The log line joins the error number and its description with nothing between them.
        EXPECT_TRUE(bitacora().contains("Imprimir ticket " + QString::number(caso.numero) + caso.descripcion))
            << bitacora().join('\n').toStdString();
        EXPECT_TRUE(trabajosImpresos().isEmpty());
        EXPECT_FALSE(archivosDelSpool().join(' ').contains(".abierto")) << "the open job went with its queue";
    }
}

TEST_F(BillNotPrinted, TheScreensBelowReachTheBillThroughItsSlot)
{
    RegistrarPantallasTickets();
    linea("Agua mineral", "30.1724", "4.8276");
    CtlSpooler impresion(1);
    EXPECT_TRUE(pantallas::imprimirCuenta(impresion, {kFolio, 1, 1}, false, false));
    EXPECT_FALSE(pantallas::imprimirCuenta(impresion, {0, 1, 1}, false, false));
    ASSERT_EQ(trabajosImpresos().size(), 1);
    // Text 11 is the item: "Agua mineral" (12) + 15 blanks + "35.00" (5) = 32, and the charge is
    // 30.1724 + 4.8276.
    EXPECT_EQ(trabajosImpresos()[0].textos[11], "Agua mineral" + b(15) + "35.00");
}

TEST_F(BillNotPrinted, ACountedBillIsCountedAsItsJobClosesAndAJobThatCannotCloseIsNotCounted)
{
    Settings::write("ESPERA_BD", "0");  // a busy database answers at once
    ASSERT_TRUE(ConectarBaseDatos());
    const struct {
        const char* caso;
        std::function<void()> alContar;  // run as the count is about to be written
        bool impresa;
        QString mensaje;  // its start
        int impresiones;
    } casos[] = {
        {"printed", [] {}, true, {}, 1},
        {"another terminal holds the database as the count is written",
         [] {
             // The other terminal's open transaction, with a write in it, keeps the database busy
             // while the station writes its count.
             otra->conexion.beginTrans();
             otra->ejecutar("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2");
         },
         false, "-2147217871 BDME Se agotó el tiempo de espera", 0},
        {"the job's file cannot be written as it closes",
         [] {
             const QDir carpeta(CtlSpooler::carpeta());
             // Each open job's file becomes a folder of the same name, so the job cannot be
             // written as it closes.
             for (const QString& abierto : carpeta.entryList({"*.abierto"})) {
                 QFile::remove(carpeta.filePath(abierto));
                 carpeta.mkdir(abierto);
             }
         },
         false, "Error al imprimir el ticket: No se puede escribir el trabajo", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The count starts again at 0, and one more line is added in each case.
        ejecutar("UPDATE Cuenta SET Num_Impresiones=0 WHERE ID_Comanda=4567");
        linea("Agua mineral", "30.1724", "4.8276");
        const qsizetype antes = trabajosImpresos().size();
        // A new other terminal is made for each case, after the connection above, with alContar
        // hooked to the station's statement that contains "SET Num_Impresiones".
        otra = std::make_unique<OtraTerminal>();
        otra->entre("SET Num_Impresiones", caso.alContar);
        CtlSpooler impresion(kalvo.MnTerminal);
        bool impresa = false;
        mensajes_ = mensajesDurante([&] { impresa = ImprimirCuenta(impresion, {kFolio, 1, 1}, false, true); });
        // An open transaction left by the busy case is rolled back here, before the rows are read
        // and before the terminal goes.
        if (!sqlite3_get_autocommit(otra->conexion.handle()))
            otra->conexion.rollbackTrans();
        EXPECT_TRUE(otra->pasoDado());
        EXPECT_EQ(impresa, caso.impresa);
        EXPECT_EQ(trabajosImpresos().size() - antes, caso.impresa ? 1 : 0);
        // Only the start of the first message is compared; with no message, value(0) is empty,
        // which matches an empty expected start.
        EXPECT_EQ(mensajes_.value(0).left(caso.mensaje.size()).toStdString(), caso.mensaje.toStdString());
        // The count reaches 1 only when the job closed; the other cases leave the 0 set at the
        // start.
        EXPECT_EQ(otra->filas("SELECT Num_Impresiones FROM Cuenta WHERE ID_Comanda=4567"),
                  QStringList{QString::number(caso.impresiones)});
        otra.reset();
    }
    // Printed without counting (a reprint): the count stays.
    EXPECT_TRUE(imprimir());
    // The last case left the count at 0, so 0 here shows this print added none.
    EXPECT_EQ(NumeroDeCampo("Num_Impresiones", "Cuenta", "ID_Comanda=4567"), 0);
}

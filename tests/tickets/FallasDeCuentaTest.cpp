// When the bill is not printed: order 0, a terminal without a ticket
// printer, and every failure on the way, which leaves nothing in the spool.

#include "tests/tickets/CuentaDePrueba.h"

#include "core/Bitacora.h"
#include "core/Pantallas.h"
#include "tickets/RegistrarPantallasTickets.h"

class BillNotPrinted : public CuentaDePrueba {};

TEST_F(BillNotPrinted, OrderZeroGivesFalseQuietly)
{
    EXPECT_FALSE(imprimir(false, 0));
    EXPECT_TRUE(mensajes_.isEmpty());
    EXPECT_TRUE(archivosDelSpool().isEmpty()) << "not even a job number was taken";
}

TEST_F(BillNotPrinted, ATerminalWithoutATicketPrinterSaysSo)
{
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
        {"10,000 dollars with function 10",
         [] {
             kalvo.MbFunciones[10] = true;
             ejecutar("UPDATE Parametros SET Valor_Num=1 WHERE Id_Parametro='TC_US'");
             linea("Banquete", "8620.6897", "1379.3103");
         },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"an item on a ticket of 25",
         [] {
             kalvo.MnAnchoTicket = 25;
             ejecutar("UPDATE Empresas SET RazonSocial='R'");
             linea("Pan", "25", "0");
         },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"a table line wider than the ticket",
         [] {
             kalvo.MnAnchoTicket = 14;
             ejecutar("UPDATE Empresas SET RazonSocial='R', Calle='', Colonia='', DelMunicipio='', Estado=''");
             ejecutar("UPDATE Parametros SET Valor_Cad='' WHERE Id_Parametro='SUCURSAL'");
             ejecutar("UPDATE Comanda SET Num_Mesa=12345 WHERE ID_Comanda=4567");  // "Mesa 12345" and "14:10"
         },
         "Llamada a procedimiento o argumento no válidos", 5},
        {"the payments unreadable", [] { ejecutar("DROP VIEW Vw_PagosXCuenta"); }, "Variable de objeto no establecida",
         91},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        prepararCuenta();
        caso.preparar();
        EXPECT_FALSE(imprimir(true));
        EXPECT_EQ(mensajes_, QStringList{"Error al imprimir el ticket: " + caso.descripcion});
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
    EXPECT_TRUE(pantallas::imprimirCuenta(impresion, kFolio, 1, 1, false, false));
    EXPECT_FALSE(pantallas::imprimirCuenta(impresion, 0, 1, 1, false, false));
    ASSERT_EQ(trabajosImpresos().size(), 1);
    EXPECT_EQ(trabajosImpresos()[0].textos[11], "Agua mineral" + b(15) + "35.00");
}

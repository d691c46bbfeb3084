// The cashier while other terminals work on the same order: a payment is
// recorded, and a table closed, only while the order still owes what the
// screen loaded. The bill of CajaDePrueba.h (folio 20: 1000, 300 paid, 700
// due), held by Ana (1); the other terminal writes at the moment forced.

#include "tests/payments/CajaDePrueba.h"

#include "tests/core/OtraTerminal.h"

#include <QPointer>

namespace {

const QString kSinPago =
    QStringLiteral("La cuenta cambió desde que se abrió la caja: no se registró ningún pago. Revise la cuenta.");
const QString kPagoSinCierre = QStringLiteral("La cuenta cambió desde que se abrió la caja: el pago quedó "
                                              "registrado, pero la mesa sigue abierta. Revise la cuenta.");

// What the other terminal does to the order.
const QString kOtroPago = QStringLiteral("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, "
                                         "ID_Tipo_Pago, Propina) VALUES (20, 1, 1, 2, 700, 2, 0)");
const QString kCortesia = QStringLiteral("Ingresar_Cortesia 2001,12,'',1");
// The card payment of 100 deleted by the adjustment and one of 150 recorded:
// as many payments as before, of another sum.
const QStringList kPagoReemplazado{
    "DELETE FROM Pago WHERE ID_Comanda=20 AND ID_Tipo_Pago=2",
    "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
    "VALUES (20, 1, 1, 2, 150, 2, 0)"};

} // namespace

class CajaEntreTerminales : public CajaDePrueba {
protected:
    // The screen shows what a screen loaded now shows: nothing stale is left to record.
    static void comoRecienCargada(const frmCaja& caja, qint16 cuenta = 1)
    {
        frmCaja nueva;
        cargar(nueva, kFolio, 1, cuenta);
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), RenglonesDeGrid(nueva.fpsComanda));
        EXPECT_EQ(RenglonesDeGrid(caja.sprTotal), RenglonesDeGrid(nueva.sprTotal));
        EXPECT_EQ(caja.Pagos().resta(), nueva.Pagos().resta());
        EXPECT_EQ(caja.Pagos().monto(), nueva.Pagos().monto());
        EXPECT_EQ(caja.Pagos().pagos(), Currency());
        EXPECT_EQ(caja.Pagos().propinas(), Currency());
    }

    // The payments the station recorded, as the other terminal sees them.
    QStringList deLaEstacion(OtraTerminal& otra) const
    {
        return otra.filas("SELECT Monto_Pago FROM Pago WHERE Id_Empleado=1 AND ID_Pago > "
                          + QString::number(ultimoPago_));
    }

    static void ejecutarEn(OtraTerminal& otra, const QStringList& sentencias)
    {
        for (const QString& sentencia : sentencias)
            ASSERT_TRUE(otra.ejecutar(sentencia)) << sentencia.toStdString();
    }

    static QStringList estadoDeLaMesa(OtraTerminal& otra)
    {
        return otra.filas("SELECT k.Abierta, c.Pagada FROM Comanda k JOIN Cuenta c ON c.ID_Comanda=k.ID_Comanda "
                          "AND c.Control=k.Control WHERE k.ID_Comanda=20");
    }
};

// Ana has the whole amount typed; just before "Aceptar" begins its
// transaction the other terminal changes what the order owes.
TEST_F(CajaEntreTerminales, AChangeBeforeAceptarRecordsNothingTellsItAndLoadsTheAccountAgain)
{
    const struct {
        const char* caso;
        QStringList otra;
    } casos[] = {
        {"another cashier paid the rest", {kOtroPago}},
        {"a courtesy by the same employee", {kCortesia}},
        {"a waiter's save",
         {"INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
          "Nombre_Cuenta, Precio_Neto) VALUES (2002, 20, 1, 1, 3, 'Refresco', 30)",
          "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (2002, 4.8)",
          "Totalizar_Cuenta 20,1,1"}},
        {"a payment deleted by the adjustment", {"DELETE FROM Pago WHERE ID_Comanda=20 AND ID_Tipo_Pago=2"}},
        {"a payment replaced by one of another amount", kPagoReemplazado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        OtraTerminal otra;
        QStringList mensajes;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Efectivo", "");
            otra.entre("BEGIN", [&] { ejecutarEn(otra, caso.otra); });
            mensajes = mensajesDurante([&] { caja.cmdAceptar->click(); });
            EXPECT_TRUE(otra.pasoDado());
            EXPECT_TRUE(caja.isVisible()) << "the cashier sees the account as it is now";
            comoRecienCargada(caja);
        });
        EXPECT_FALSE(salio);
        EXPECT_EQ(mensajes, QStringList{kSinPago});
        EXPECT_TRUE(deLaEstacion(otra).isEmpty());
        EXPECT_TRUE(auditoria("Pago Com").isEmpty());
        EXPECT_EQ(estadoDeLaMesa(otra), QStringList{"true\tfalse"});
    }
}

// Another cashier paid the order and left it open; Ana's screen loads it
// again, and "Aceptar" with nothing new then closes the paid table.
TEST_F(CajaEntreTerminales, AStaleCashierClosesTheTableTheOtherPaidWithoutPayingAgain)
{
    OtraTerminal otra;
    QStringList mensajes;
    const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
        pagar(caja, "Efectivo", "");
        ASSERT_TRUE(otra.ejecutar(kOtroPago));
        responderMensaje(mensajes);
        caja.cmdAceptar->click();
        EXPECT_EQ(caja.Pagos().resta(), Currency());
        responderMensaje(mensajes, "Si");
        caja.cmdAceptar->click();
    });
    EXPECT_TRUE(salio);
    EXPECT_EQ(mensajes, (QStringList{kSinPago, "¿Cerrar la mesa?"}));
    EXPECT_TRUE(deLaEstacion(otra).isEmpty()) << "paid once: 1000 for 1000";
    EXPECT_EQ(otra.filas("SELECT SUM(Monto_Pago) FROM Pago WHERE ID_Comanda=20"), QStringList{"1000"});
    EXPECT_EQ(estadoDeLaMesa(otra), QStringList{"false\ttrue"});
}

// Ana signed in on two terminals, the whole amount typed on both: the second
// "Aceptar" comes while the first asks "¿Cerrar la mesa?".
TEST_F(CajaEntreTerminales, OneEmployeeOnTwoTerminalsPaysOnceAndTheLoserIsToldNothingWasKept)
{
    OtraTerminal otra;
    QPointer<frmCaja> segunda = new frmCaja;
    cargar(*segunda);
    pagar(*segunda, "Tarjeta", "");
    QStringList mensajes;
    QStringList deLaSegunda;
    const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
        pagar(caja, "Efectivo", "");
        answerNextModal([&](QWidget* pregunta) {
            mensajes << textoDelMensaje(pregunta);
            responderMensaje(deLaSegunda);
            segunda->cmdAceptar->click();
            pressButton(pregunta, "Si");
        });
        caja.cmdAceptar->click();
    });
    EXPECT_TRUE(salio);
    EXPECT_EQ(mensajes, QStringList{"¿Cerrar la mesa?"});
    EXPECT_EQ(deLaSegunda, QStringList{kSinPago});
    EXPECT_EQ(deLaEstacion(otra), QStringList{"700"}) << "the first terminal's cash, once";
    EXPECT_EQ(estadoDeLaMesa(otra), QStringList{"false\ttrue"});
    ASSERT_FALSE(segunda.isNull());
    EXPECT_EQ(segunda->Pagos().resta(), Currency()) << "loaded again, with the first terminal's payment";
    EXPECT_EQ(segunda->fpsComanda->text(1, segunda->fpsComanda->maxRows() - 1), "Efectivo");
    delete segunda.data();
}

// The payment is recorded; what the order owes changes before the table
// closes: at the question, or just as the closing begins its transaction.
TEST_F(CajaEntreTerminales, AChangeBeforeTheClosingKeepsThePaymentAndTheTableOpenAndSaysSo)
{
    const struct {
        const char* caso;
        const char* cuando;  // the station's statement the other terminal goes before; empty: at the question
        QStringList otra;
        QString mensaje;
        bool sale;
    } casos[] = {
        {"a courtesy at the question", "", {kCortesia}, kPagoSinCierre, false},
        {"a courtesy as the closing begins", "BEGIN", {kCortesia}, kPagoSinCierre, false},
        {"another waiter's save as the closing begins", "BEGIN",
         {"UPDATE Cuenta SET Total=1100 WHERE ID_Comanda=20"}, kPagoSinCierre, false},
        {"a payment replaced by one of another amount as the closing begins", "BEGIN", kPagoReemplazado,
         kPagoSinCierre, false},
        {"a join closes it as the closing begins", "BEGIN",
         {"UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=20"},
         "El pago quedó registrado. La Mesa ya fue cerrada!", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        OtraTerminal otra;
        QStringList mensajes;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Efectivo", "");
            answerNextModal([&](QWidget* pregunta) {
                mensajes << textoDelMensaje(pregunta);
                if (*caso.cuando)
                    otra.entre(caso.cuando, [&] { ejecutarEn(otra, caso.otra); });
                else
                    ejecutarEn(otra, caso.otra);
                responderMensaje(mensajes);
                pressButton(pregunta, "Si");
            });
            caja.cmdAceptar->click();
            EXPECT_TRUE(otra.pasoDado());
            if (!caso.sale)
                comoRecienCargada(caja);
        });
        EXPECT_EQ(salio, caso.sale);
        EXPECT_EQ(mensajes, (QStringList{"¿Cerrar la mesa?", caso.mensaje}));
        EXPECT_EQ(deLaEstacion(otra), QStringList{"700"}) << "the payment stays";
        EXPECT_TRUE(auditoria("Comanda 20").isEmpty());
        EXPECT_EQ(otra.filas("SELECT Pagada FROM Cuenta WHERE ID_Comanda=20"), QStringList{"false"});
        if (!caso.sale) {
            EXPECT_EQ(otra.filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=20"), QStringList{"true"});
        }
    }
}

// Account 1 paid in full by another cashier; Ana pays account 2 (500) and,
// at the question, another terminal merges account 2 into account 1. Her
// payment counts for the order wherever it stands: under account 1 when the
// merge moved it, under the number of the account gone when it stayed there.
// Her screen, on the account gone, then closes the paid table without
// paying again.
TEST_F(CajaEntreTerminales, APaymentOnAnAccountMergedAwayStillCountsAndTheTableClosesWithoutPayingAgain)
{
    const QStringList unir{"UPDATE ProductosXCuenta SET Num_Cuenta=1 WHERE ID_Comanda=20 AND Num_Cuenta=2",
                           "DELETE FROM Cuenta WHERE ID_Comanda=20 AND Num_Cuenta=2", "Totalizar_Cuenta 20,1,1"};
    const QString moverPagos = QStringLiteral("UPDATE Pago SET Num_Cuenta=1 WHERE ID_Comanda=20 AND Num_Cuenta=2");
    const struct {
        const char* caso;
        QStringList otra;
        Currency resta;  // what the screen shows due on the account gone
    } casos[] = {
        {"its payments moved with it", QStringList{moverPagos} + unir, Currency()},
        {"its payments left under its number", unir, pesos(-500)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        ejecutar(kOtroPago);
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) "
                 "VALUES (20, 1, 2, 500, 1)");
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto) VALUES (2002, 20, 1, 2, 1, 'Arrachera', 431.0345)");
        ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (2002, 68.9655)");
        OtraTerminal otra;
        QStringList mensajes;
        const bool salio = cobrar(kFolio, 1, 2, [&](frmCaja& caja) {
            pagar(caja, "Tarjeta", "");
            answerNextModal([&](QWidget* pregunta) {
                mensajes << textoDelMensaje(pregunta);
                ejecutarEn(otra, caso.otra);
                responderMensaje(mensajes);
                pressButton(pregunta, "Si");
            });
            caja.cmdAceptar->click();
            ASSERT_TRUE(caja.isVisible());
            comoRecienCargada(caja, 2);
            EXPECT_EQ(caja.Pagos().resta(), caso.resta);
            responderMensaje(mensajes, "Si");
            caja.cmdAceptar->click();
        });
        EXPECT_TRUE(salio);
        EXPECT_EQ(mensajes, (QStringList{"¿Cerrar la mesa?", kPagoSinCierre, "¿Cerrar la mesa?"}));
        EXPECT_EQ(deLaEstacion(otra), QStringList{"500"}) << "paid once";
        EXPECT_EQ(otra.filas("SELECT Total FROM Cuenta WHERE ID_Comanda=20"), QStringList{"1500"});
        EXPECT_EQ(otra.filas("SELECT SUM(Monto_Pago) FROM Pago WHERE ID_Comanda=20"), QStringList{"1500"});
        EXPECT_EQ(otra.filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=20"), QStringList{"false"});
        EXPECT_EQ(auditoria("Comanda 20"), QStringList{"Comanda 20 cerrada"});
    }
}

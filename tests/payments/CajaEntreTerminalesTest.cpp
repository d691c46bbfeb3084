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

} // namespace

class CajaEntreTerminales : public CajaDePrueba {
protected:
    // The screen shows what a screen loaded now shows: nothing stale is left to record.
    static void comoRecienCargada(const frmCaja& caja)
    {
        frmCaja nueva;
        cargar(nueva);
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
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        OtraTerminal otra;
        QStringList mensajes;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Efectivo", "");
            otra.entre("BEGIN", [&] {
                for (const QString& sentencia : caso.otra)
                    ASSERT_TRUE(otra.ejecutar(sentencia)) << sentencia.toStdString();
            });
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
        QString otra;
        QString mensaje;
        bool sale;
    } casos[] = {
        {"a courtesy at the question", "", kCortesia, kPagoSinCierre, false},
        {"a courtesy as the closing begins", "BEGIN", kCortesia, kPagoSinCierre, false},
        {"another waiter's save as the closing begins", "BEGIN",
         "UPDATE Cuenta SET Total=1100 WHERE ID_Comanda=20", kPagoSinCierre, false},
        {"a join closes it as the closing begins", "BEGIN",
         "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=20",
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
                    otra.entre(caso.cuando, [&] { ASSERT_TRUE(otra.ejecutar(caso.otra)); });
                else
                    ASSERT_TRUE(otra.ejecutar(caso.otra));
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

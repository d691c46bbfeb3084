// Recording the cashier's payments: the change out of the first cash payment,
// the Pago rows and their audit rows written whole or not at all, and only
// while the order is still open and the cashier's; and the screen's
// "Aceptar" that records them. The bill of CajaDePrueba.h: 1000,
// with 100 paid by card and the recorded cash set by each case.

#include "tests/payments/CajaDePrueba.h"

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "payments/CargaCaja.h"
#include "payments/PagosCaja.h"
#include "payments/RegistroPagos.h"
#include "tables/frmMesasAbiertas.h"

class RegistroPagos : public CajaDePrueba {
protected:
    // The recorded cash that leaves `debe` due on the bill.
    static void debe(double monto)
    {
        // With 100 paid by card on the 1000 bill, the cash row holds 900 - monto: debe(400) sets
        // it to 500, leaving 400 due, and debe(1500) sets it to -600.
        ejecutar(QString("UPDATE Pago SET Monto_Pago=%1 WHERE ID_Comanda=20 AND ID_Tipo_Pago=1").arg(900 - monto));
    }

    static PagoNuevo pago(qint32 tipo, const char* clase, double monto, double propina = 0,
                          const char* referencia = "")
    {
        PagoNuevo nuevo;
        nuevo.tipo = tipo;
        nuevo.clase = clase;
        nuevo.monto = pesos(monto);
        nuevo.propina = pesos(propina);
        nuevo.referencia = referencia;
        return nuevo;
    }

    // The account loaded as the cashier loads it, `entre` done by another
    // terminal meanwhile, then `tecleados` recorded as "Aceptar" records
    // them, the change out of the first cash payment.
    static RegistroDePagos registrar(const QList<PagoNuevo>& tecleados, const std::function<void()>& entre = {})
    {
        // The account is loaded before entre runs, so its debt and payments are what the cashier
        // saw, while anything entre writes is only met when RegistrarPagos runs.
        const CuentaEnCaja cuenta = CargarCuentaEnCaja(kFolio, 1, 1);
        PagosDeCaja pagos;
        pagos.cargar(cuenta);
        for (const PagoNuevo& pago : tecleados) {
            pagos.abrir(pago.tipo, pago.nombre, pago.clase);
            pagos.completar(pago.monto, pago.propina, pago.referencia);
        }
        if (entre)
            entre();
        // No list means change with no cash payment to take it from; the test fails and returns an
        // empty record without writing anything.
        const std::optional<QList<PagoNuevo>> aRegistrar = pagos.aRegistrar();
        if (!aRegistrar) {
            ADD_FAILURE() << "change and no cash";
            return {};
        }
        // The debt passed is the one from the load, not reread after entre.
        return RegistrarPagos({kFolio, 1, 1}, *aRegistrar, 1, cuenta.deuda);
    }
};

// Case two: 100 due, and a 150 card plus 10 cash tender 160, so 60 of change leaves the cash at
// -50. Case three: 1500 due is met exactly by 1250.5 + 249.5, so nothing is taken and the tip and
// references pass through. The card rows carry 3.1, the commission written by entre after the
// load, not the 2.5 in place when the account was loaded.
TEST_F(RegistroPagos, EachNewPaymentIsRecordedWithItsAuditRowTheChangeOutOfTheFirstCash)
{
    const struct {
        const char* caso;
        double debe;
        QList<PagoNuevo> pagos;
        QStringList filas;
        QStringList auditoria;
    } casos[] = {
        {"400 due, cash 500", 400, {pago(1, "E", 500)}, {"1|400|0||1|0"}, {"Pago Com 20 cta 1 monto 400 prop 0"}},
        {"100 due, card 150 and cash 10",
         100,
         {pago(2, "T", 150), pago(1, "E", 10)},
         {"2|150|0||1|3.1", "1|-50|0||1|0"},
         {"Pago Com 20 cta 1 monto 150 prop 0", "Pago Com 20 cta 1 monto -50 prop 0"}},
        {"cents, tips and references",
         1500,
         {pago(2, "T", 1250.5, 20, "4521"), pago(3, "V", 249.5, 0, "0")},
         {"2|1250.5|20|4521|1|3.1", "3|249.5|0|0|1|0"},
         {"Pago Com 20 cta 1 monto 1250.5 prop 20", "Pago Com 20 cta 1 monto 249.5 prop 0"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Every case starts with only the seeded Pago rows, an empty audit table and the order
        // held by 1, because recording requires the order to be the cashier's.
        ejecutar("DELETE FROM Pago WHERE ID_Pago > " + QString::number(ultimoPago_));
        ejecutar("DELETE FROM Bitacora");
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=20");
        ejecutar("UPDATE Tipo_Pago SET Comision=2.5 WHERE ID_Tipo_Pago=2");
        debe(caso.debe);
        const RegistroDePagos registro = registrar(caso.pagos, [] {
            // The commission recorded is the type's when the payments are recorded.
            ejecutar("UPDATE Tipo_Pago SET Comision=3.1 WHERE ID_Tipo_Pago=2");
        });
        EXPECT_TRUE(registro.hecho);
        EXPECT_TRUE(registro.deuda.Cubierta()) << "the order's payments reach its total";
        EXPECT_EQ(nuevos(), caso.filas);
        EXPECT_EQ(auditoria("Pago Com"), caso.auditoria);
    }
}

// 400 due and 500 cash: the row is recorded at 400 once 100 of change is taken, the payments reach
// the total so the screen asks whether to close, and answering No leaves the order open and the
// account unpaid.
TEST_F(RegistroPagos, TheScreenRecordsWhatWasTypedAsksToCloseAndLeavesThroughListaMesas)
{
    debe(400);
    QStringList preguntas;
    const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
        pagar(caja, "Efectivo", "500C");
        responderMensaje(preguntas, "No");
        caja.cmdAceptar->click();
    });
    EXPECT_TRUE(salio);
    EXPECT_EQ(nuevos(), QStringList{"1|400|0||1|0"});
    EXPECT_EQ(auditoria("Pago Com"), QStringList{"Pago Com 20 cta 1 monto 400 prop 0"});
    EXPECT_EQ(preguntas, QStringList{"¿Cerrar la mesa?"}) << "the order's payments reach its total";
    EXPECT_EQ(ObtenerCampo("Abierta", "Comanda", "ID_Comanda=20"), QVariant(true)) << "answered No";
    EXPECT_EQ(ObtenerCampo("Pagada", "Cuenta", "ID_Comanda=20"), QVariant(false));
    // EnUsoPor back at 0 shows the screen left through Lista mesas, which released the order.
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=20"), 0) << "Lista mesas freed it";
}

// 100 due and a 150 card: 50 of change with no cash payment to take it from, so Aceptar shows the
// error and the screen stays.
TEST_F(RegistroPagos, ChangeWithoutACashPaymentIsRefusedAndNothingIsWritten)
{
    debe(100);
    QStringList mensajes;
    QStringList grid;
    const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
        pagar(caja, "Tarjeta", "150C");
        // Read before Aceptar so the refusal can be shown to leave every row as typed.
        grid = RenglonesDeGrid(caja.fpsComanda);
        responderMensaje(mensajes);
        caja.cmdAceptar->click();
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), grid);
    });
    EXPECT_FALSE(salio) << "the screen stays";
    EXPECT_EQ(mensajes, QStringList{"ERROR EN LAS CANTIDADES, NO ES POSIBLE DAR CAMBIO"});
    EXPECT_TRUE(nuevos().isEmpty());
    EXPECT_TRUE(auditoria("Pago Com").isEmpty());
}

// A card of 100, Vales of 50 with a tip of 5 and cash of 350 tender 500 against 400 due. Case one
// deletes type 3's row outright; case two makes the audit insert fail for the Vales payment, whose
// text ends in " prop 5". Each time the first message carries the cause and the second the general
// refusal.
TEST_F(RegistroPagos, AFailureKeepsNothingAndTheScreenWithItsPaymentsToCorrectAndTryAgain)
{
    const struct {
        const char* caso;
        const char* fallar;
        QString mensaje;
        const char* reparar;
    } casos[] = {
        {"a type whose row is gone", "DELETE FROM Tipo_Pago WHERE ID_Tipo_Pago=3",
         "El tipo de pago 3 no tiene comisión", nullptr},
        {"an audit row that cannot be written", "BEFORE INSERT ON Bitacora WHEN NEW.Texto LIKE '% prop 5'",
         "Falla de prueba", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ejecutar("DELETE FROM Pago WHERE ID_Pago > " + QString::number(ultimoPago_));
        ejecutar("DELETE FROM Bitacora");
        // Type 3 is rebuilt for each case because the first case deletes it.
        ejecutar("DELETE FROM Tipo_Pago WHERE ID_Tipo_Pago=3");
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase, Comision) VALUES (3, 'Vales', 'V', 0)");
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=20");
        debe(400);
        QStringList mensajes;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Tarjeta", "100C");
            pagar(caja, "Vales", "50C5P");
            pagar(caja, "Efectivo", "350C");
            const QStringList grid = RenglonesDeGrid(caja.fpsComanda);
            // A null reparar marks a failure written as plain SQL; otherwise fallarCuando installs
            // it.
            if (caso.reparar)
                fallarCuando(caso.fallar);
            else
                ejecutar(caso.fallar);
            mensajes = mensajesDurante([&] { caja.cmdAceptar->click(); });
            EXPECT_TRUE(caja.isVisible());
            EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), grid) << "the change is not taken yet";
            EXPECT_TRUE(nuevos().isEmpty());
            EXPECT_TRUE(auditoria("Pago Com").isEmpty());
            // Nothing of the failed attempt remains: no rows, no audit, no open transaction, and
            // another terminal can still write to Parametros.
            EXPECT_FALSE(transaccionAbierta());
            OtraTerminal otra;
            EXPECT_TRUE(otra.ejecutar("UPDATE Parametros SET Valor_Num=Valor_Num WHERE Id_Parametro='SUCURSAL'"));

            if (caso.reparar)
                fallarCuando(caso.reparar);
            // Without the failing payment the others go, the change taken once.
            caja.fpsComanda->setActiveCell(1, 10);
            caja.cmdBorrar->click();
            QStringList preguntas;
            responderMensaje(preguntas, "No");
            caja.cmdAceptar->click();
            EXPECT_EQ(preguntas, QStringList{"¿Cerrar la mesa?"});
        });
        EXPECT_TRUE(salio);
        ASSERT_EQ(mensajes.size(), 2) << mensajes.join(" / ").toStdString();
        EXPECT_TRUE(mensajes[0].contains(caso.mensaje)) << mensajes[0].toStdString();
        EXPECT_EQ(mensajes[1], "No se pudieron registrar los pagos");
        EXPECT_EQ(nuevos(), (QStringList{"2|100|0||1|2.5", "1|300|0||1|0"}));
        EXPECT_EQ(auditoria("Pago Com"),
                  (QStringList{"Pago Com 20 cta 1 monto 100 prop 0", "Pago Com 20 cta 1 monto 300 prop 0"}));
    }
}

// The first two cases have the other terminal write after the load and before Aceptar, and the
// recording is refused with the order's new state. The third tries to close the order while the
// Pago rows are being inserted; that write fails, the order stays open and the payment is
// recorded.
TEST_F(RegistroPagos, AnotherTerminalClosingOrTakingTheOrderBeforeAceptarStopsTheRecordingAndNotDuringIt)
{
    const QString cerrar = "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=20";
    const struct {
        const char* caso;
        QString antes;    // written by the other terminal between the load and "Aceptar"
        QString durante;  // tried by it while the payments are written
        QStringList mensajes;
        bool registrados;
    } casos[] = {
        {"a join closes it", cerrar, {}, {"No se registró el pago. La Mesa ya fue cerrada!"}, false},
        {"another waiter takes it", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=20", {},
         {"No se registró el pago. Mesa en uso por Juan Pérez Soto"}, false},
        {"a join tries to close it meanwhile", {}, cerrar, {"¿Cerrar la mesa?"}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ejecutar("DELETE FROM Pago WHERE ID_Pago > " + QString::number(ultimoPago_));
        ejecutar("UPDATE Comanda SET EnUsoPor=1, Abierta=1, Fecha_Cierre=NULL WHERE ID_Comanda=20");
        QStringList mensajes;
        OtraTerminal otra;
        bool otraEscribio = true;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            // An empty keypad entry still yields one card payment, as the third case records
            // exactly one row.
            pagar(caja, "Tarjeta", "");
            if (!caso.antes.isEmpty()) {
                ASSERT_TRUE(otra.ejecutar(caso.antes));
            }
            if (!caso.durante.isEmpty())
                otra.entre("INSERT INTO Pago", [&] { otraEscribio = otra.ejecutar(caso.durante); });
            if (caso.registrados) {
                responderMensaje(mensajes, "No");
                caja.cmdAceptar->click();
            } else {
                mensajes = mensajesDurante([&] { caja.cmdAceptar->click(); });
            }
        });
        EXPECT_EQ(salio, caso.registrados) << "refused, the screen stays";
        EXPECT_EQ(mensajes, caso.mensajes);
        const QStringList pagos =
            otra.filas("SELECT COUNT(*) FROM Pago WHERE ID_Pago > " + QString::number(ultimoPago_));
        EXPECT_EQ(pagos, QStringList{caso.registrados ? "1" : "0"}) << "as the other terminal sees them";
        EXPECT_EQ(auditoria("Pago Com").size(), caso.registrados ? 1 : 0);
        if (!caso.durante.isEmpty()) {
            EXPECT_TRUE(otra.pasoDado());
            EXPECT_FALSE(otraEscribio) << "the order is the recording's until it commits";
            EXPECT_EQ(otra.filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=20"), QStringList{"true"});
        }
    }
}

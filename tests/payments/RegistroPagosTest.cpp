// "Aceptar" on the cashier: the change out of the first cash payment, the
// Pago rows and their audit rows written whole or not at all, and only while
// the order is still open and the cashier's. The bill of CajaDePrueba.h: 1000,
// with 100 paid by card and the recorded cash set by each case.

#include "tests/payments/CajaDePrueba.h"

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "payments/RegistroPagos.h"
#include "tables/frmMesasAbiertas.h"

class RegistroPagos : public CajaDePrueba {
protected:
    // The recorded cash that leaves `debe` due on the bill.
    static void debe(double monto)
    {
        ejecutar(QString("UPDATE Pago SET Monto_Pago=%1 WHERE ID_Comanda=20 AND ID_Tipo_Pago=1").arg(900 - monto));
    }

};

TEST_F(RegistroPagos, EachNewPaymentIsRecordedWithItsAuditRowTheChangeOutOfTheFirstCash)
{
    const struct {
        const char* caso;
        double debe;
        QList<std::pair<const char*, const char*>> pagos;  // type, keys
        QStringList filas;
        QStringList auditoria;
    } casos[] = {
        {"400 due, cash 500", 400, {{"Efectivo", "500C"}}, {"1|400|0||1|0"}, {"Pago Com 20 cta 1 monto 400 prop 0"}},
        {"100 due, card 150 and cash 10",
         100,
         {{"Tarjeta", "150C"}, {"Efectivo", "10C"}},
         {"2|150|0||1|3.1", "1|-50|0||1|0"},
         {"Pago Com 20 cta 1 monto 150 prop 0", "Pago Com 20 cta 1 monto -50 prop 0"}},
        {"amounts with separators, tips and references",
         1500,
         {{"Tarjeta", "1250.5C20P4521R"}, {"Vales", "R"}},
         {"2|1250.5|20|4521|1|3.1", "3|249.5|0|0|1|0"},
         {"Pago Com 20 cta 1 monto 1250.5 prop 20", "Pago Com 20 cta 1 monto 249.5 prop 0"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ejecutar("DELETE FROM Pago WHERE ID_Pago > " + QString::number(ultimoPago_));
        ejecutar("DELETE FROM Bitacora");
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=20");
        ejecutar("UPDATE Tipo_Pago SET Comision=2.5 WHERE ID_Tipo_Pago=2");
        debe(caso.debe);
        QStringList preguntas;
        const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
            for (const auto& [tipo, teclas] : caso.pagos)
                pagar(caja, tipo, teclas);
            // The commission recorded is the type's when "Aceptar" is pressed.
            ejecutar("UPDATE Tipo_Pago SET Comision=3.1 WHERE ID_Tipo_Pago=2");
            responderMensaje(preguntas, "No");
            caja.cmdAceptar->click();
        });
        EXPECT_TRUE(salio);
        EXPECT_EQ(nuevos(), caso.filas);
        EXPECT_EQ(auditoria("Pago Com"), caso.auditoria);
        EXPECT_EQ(preguntas, QStringList{"¿Cerrar la mesa?"}) << "the order's payments reach its total";
        EXPECT_EQ(ObtenerCampo("Abierta", "Comanda", "ID_Comanda=20"), QVariant(true)) << "answered No";
        EXPECT_EQ(ObtenerCampo("Pagada", "Cuenta", "ID_Comanda=20"), QVariant(false));
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=20"), 0) << "Lista mesas freed it";
    }
}

TEST_F(RegistroPagos, ChangeWithoutACashPaymentIsRefusedAndNothingIsWritten)
{
    debe(100);
    QStringList mensajes;
    QStringList grid;
    const bool salio = cobrar(kFolio, 1, 1, [&](frmCaja& caja) {
        pagar(caja, "Tarjeta", "150C");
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
            if (caso.reparar)
                fallarCuando(caso.fallar);
            else
                ejecutar(caso.fallar);
            mensajes = mensajesDurante([&] { caja.cmdAceptar->click(); });
            EXPECT_TRUE(caja.isVisible());
            EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), grid) << "the change is not taken yet";
            EXPECT_TRUE(nuevos().isEmpty());
            EXPECT_TRUE(auditoria("Pago Com").isEmpty());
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

TEST_F(RegistroPagos, TheGridGivesEachPaymentItsAmountAndTipInEitherOrder)
{
    Grid grid;
    grid.setMaxCols(5);
    const QStringList filasGrid{"MONTO CUENTA|700.00|||", "Tarjeta||2|T|4521", "PROPINA|1,500.00|||",
                                "|1,250.50|||",          "Efectivo||1|E|",   "|0.00|||",
                                "Vales||3|V|0",          "Cheque||7|C|",     "|10.00|||"};
    grid.setMaxRows(int(filasGrid.size()));
    for (int row = 1; row <= filasGrid.size(); ++row) {
        const QStringList celdas = filasGrid[row - 1].split('|');
        for (int col = 1; col <= 5; ++col)
            grid.setText(col, row, celdas[col - 1]);
    }
    QList<PagoNuevo> pagos = PagosNuevos(grid, 2);
    QStringList leidos;
    for (const PagoNuevo& pago : pagos)
        leidos << QString("%1 %2 %3 %4 '%5' rows %6/%7")
                      .arg(pago.tipo)
                      .arg(pago.clase, pago.monto.toShortString(), pago.propina.toShortString(), pago.referencia)
                      .arg(pago.filaTipo)
                      .arg(pago.filaMonto);
    EXPECT_EQ(leidos, (QStringList{"2 T 1250.5 1500 '4521' rows 2/4", "1 E 0 0 '' rows 5/6",
                                   "3 V 0 0 '0' rows 7/0", "7 C 10 0 '' rows 8/9"}));
    ASSERT_NE(PrimerPagoEnEfectivo(pagos), nullptr);
    EXPECT_EQ(PrimerPagoEnEfectivo(pagos)->filaTipo, 5);
}

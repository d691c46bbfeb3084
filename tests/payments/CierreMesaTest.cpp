// The close check and the closing after "Aceptar": folio 40 (table 40,
// control 1) with two accounts, the cashier on account 1.

#include "tests/payments/CajaDePrueba.h"

#include "tests/core/FallasDePrueba.h"
#include "tests/core/HoraDelServidor.h"
#include "Spool.h"

#include "payments/CierreComanda.h"
#include "tables/frmMesasAbiertas.h"

// Adds order 40 (table 40, control 1) to the bill seeded by CajaDePrueba; each test adds its own
// accounts and payments through cuentas and ejecutar.
class CierreMesa : public CajaDePrueba {
protected:
    // fecha_trabajo is today's local date written as ddmmyyyy by SQLite's strftime, beside the
    // seeded order. EnUsoPor=1 leaves the order held by this terminal.
    void sembrar() override
    {
        CajaDePrueba::sembrar();
        kalvo.MnAnchoTicket = 40;
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, CantHuespedes, "
                 "fecha_trabajo) VALUES (40, 1, 40, 'N', 1, 1, 2, strftime('%d%m%Y', 'now', 'localtime'))");
    }

    // Numbers the accounts from 1 in list order: {"500", "0"} gives account 1 of 500 and account 2
    // of 0, both printed once.
    static void cuentas(const QStringList& totales)
    {
        for (int n = 1; n <= totales.size(); ++n)
            ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) "
                             "VALUES (40, 1, %1, %2, 1)")
                         .arg(n)
                         .arg(totales[n - 1]));
    }

    // campo reads a Comanda column of folio 40 under an extra condition, usually "Control=1";
    // deCuenta reads one account of control 1.
    static QVariant campo(const char* campo, const QString& condicion)
    {
        return ObtenerCampo(campo, "Comanda", "ID_Comanda=40 AND " + condicion);
    }
    static QVariant deCuenta(const char* campo, int cuenta)
    {
        return ObtenerCampo(campo, "Cuenta", "ID_Comanda=40 AND Control=1 AND Num_Cuenta=" + QString::number(cuenta));
    }
};

// The question depends on the whole order under the same control. 500 paid now against accounts of
// 500+500 is not enough, while 500 paid earlier on account 2 plus 500 now reaches 1000. A payment
// under control 2 is not counted.
TEST_F(CierreMesa, TheQuestionComesWhenTheWholeOrdersPaymentsReachItsTotal)
{
    const struct {
        const char* caso;
        QStringList totales;
        const char* antes;  // payments recorded earlier
        const char* teclas;
        bool pregunta;
    } casos[] = {
        {"account 2 unpaid", {"500", "500"}, "", "", false},
        {"account 2 paid earlier", {"500", "500"}, "(40, 1, 2, 500, 1)", "", true},
        {"100.05 against 100", {"100.05"}, "", "", true},
        {"paid under another control", {"500", "500"}, "(40, 2, 2, 500, 1)", "", false},
        {"paid beyond the bill, the change kept", {"500", "500"}, "", "1000C", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Cases share one database, so each starts by clearing folio 40's accounts and payments.
        // It also sets EnUsoPor back to 1, because leaving the cashier frees the lock.
        ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=40");
        ejecutar("DELETE FROM Pago WHERE ID_Comanda=40");
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=40");
        cuentas(caso.totales);
        if (*caso.antes)
            ejecutar(QString("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago, ID_Tipo_Pago) VALUES ")
                     + caso.antes);
        QStringList preguntas;
        const bool salio = cobrar(40, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Efectivo", caso.teclas);
            // "No" is queued only where the question is expected. Each case therefore ends with
            // the table open and account 1 unpaid, whether or not it was asked.
            if (caso.pregunta)
                responderMensaje(preguntas, "No");
            caja.cmdAceptar->click();
        });
        EXPECT_TRUE(salio);
        EXPECT_EQ(preguntas, caso.pregunta ? QStringList{"¿Cerrar la mesa?"} : QStringList{});
        EXPECT_EQ(filasDe("SELECT COUNT(*) FROM Pago WHERE ID_Comanda=40 AND Num_Cuenta=1"), QStringList{"1"})
            << "the payment stays recorded";
        EXPECT_EQ(campo("Abierta", "Control=1"), QVariant(true));
        EXPECT_EQ(deCuenta("Pagada", 1), QVariant(false));
    }
}

TEST_F(CierreMesa, SiClosesTheOrderWithEachAccountsTaxFieldsAndReceiptAndMarksTheAccountShownPaid)
{
    cuentas({"500", "500"});
    // Account 2 already holds 200 in cash without a reference and 300 by card with reference 4521,
    // so the order's 1000 is reached when account 1's 500 is paid.
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago, ID_Tipo_Pago, Referencia) VALUES "
             "(40, 1, 2, 200, 1, NULL), (40, 1, 2, 300, 2, '4521')");
    kalvo.MbFunciones[14] = true;
    DetenerHoraDelServidor("2026-03-13T21:45:30");
    QStringList preguntas;
    const bool salio = cobrar(40, 1, 1, [&](frmCaja& caja) {
        // "0R" puts reference 0 on the dollar payment, so account 1's form of payment lists
        // "Dolares:0".
        pagar(caja, "Dolares", "0R");
        responderMensaje(preguntas, "Si");
        caja.cmdAceptar->click();
    });
    EXPECT_TRUE(salio);
    EXPECT_EQ(preguntas, QStringList{"¿Cerrar la mesa?"});
    EXPECT_EQ(deCuenta("cfdi_formapago", 1), "Pago en una sola exhibicion, Dolares:0");
    EXPECT_EQ(deCuenta("SATMetodosDePago", 1), "01");
    // The NULL cash reference is left out of the text, while the card's 4521 is listed. Method 04
    // comes from the 300 card payment, the larger of the two.
    EXPECT_EQ(deCuenta("cfdi_formapago", 2), "Pago en una sola exhibicion, Tarjeta:4521") << "no empty reference";
    EXPECT_EQ(deCuenta("SATMetodosDePago", 2), "04") << "the largest payment's";
    // One receipt per account goes to printer 4, and each account's Num_Impresiones rises from 1
    // to 2.
    const QList<TrabajoImpreso> recibos = trabajosImpresos();
    ASSERT_EQ(recibos.size(), 2);
    for (const TrabajoImpreso& recibo : recibos) {
        EXPECT_EQ(recibo.impresora, 4);
        EXPECT_TRUE(recibo.textos.join("").contains("Pagos Realizados"));
    }
    EXPECT_EQ(deCuenta("Num_Impresiones", 1).toInt(), 2);
    EXPECT_EQ(deCuenta("Num_Impresiones", 2).toInt(), 2);
    EXPECT_EQ(deCuenta("Pagada", 1), QVariant(true));
    EXPECT_EQ(deCuenta("Pagada", 2), QVariant(false)) << "only the account on screen";
    EXPECT_EQ(campo("Abierta", "Control=1"), QVariant(false));
    // The frozen server time carries 30 seconds, but the stored closing time is expected at 21:45
    // with none.
    EXPECT_EQ(campo("Fecha_Cierre", "Control=1").toDateTime(), QDateTime(QDate(2026, 3, 13), QTime(21, 45)));
    EXPECT_EQ(auditoria("Comanda 40"), QStringList{"Comanda 40 cerrada"});
    // "Lista mesas": the lock freed and the open tables shown without table 40.
    EXPECT_EQ(campo("EnUsoPor", "Control=1").toInt(), 0);
    // After the closing the open-tables form is shown: table 40 is no longer found in column 3,
    // while table "2" still is.
    const frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    ASSERT_NE(mesas, nullptr);
    EXPECT_TRUE(mesas->isVisible());
    EXPECT_EQ(mesas->sprMesas->searchCol(3, "40"), -1);
    EXPECT_GT(mesas->sprMesas->searchCol(3, "2"), 0);
}

TEST_F(CierreMesa, WhatTheClosingWritesDependsOnTheTerminalAndAFailedClosingKeepsTheOrderOpen)
{
    const struct {
        const char* caso;
        bool funcion14;
        const char* antes;
        QStringList mensajes;  // after the question
        QString formaPago2;
        int recibos;
        bool cerrada;
    } casos[] = {
        {"an account without payments", true, "", {}, "Pago en una sola exhibicion", 2, true},
        {"functions 14 and 19 off", false, "", {}, "", 0, true},
        {"no ticket printer", true, "DELETE FROM Impresora WHERE ID_Impresora=4",
         {"No hay definidas impresoras locales en esta terminal", "No hay definidas impresoras locales en esta terminal"},
         "Pago en una sola exhibicion", 0, true},
        {"the closing fails", false, "CREATE TRIGGER", {"Falla de prueba"}, "", 0, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        // Print jobs are counted before the case, so the check after Aceptar counts only this
        // case's receipts.
        const qsizetype impresos = trabajosImpresos().size();
        // Account 2 totals 0 and has no payments, so its tax fields, when written, are "Pago en
        // una sola exhibicion" with method 99.
        cuentas({"500", "0"});
        kalvo.MbFunciones[14] = caso.funcion14;
        // "CREATE TRIGGER" marks a case rather than SQL to run: fallarCuando makes the update of
        // Pagada fail, so the closing fails after the payment.
        if (QString(caso.antes) == "CREATE TRIGGER")
            fallarCuando("BEFORE UPDATE OF Pagada ON Cuenta");
        else if (*caso.antes)
            ejecutar(caso.antes);
        QStringList mensajes;
        const bool salio = cobrar(40, 1, 1, [&](frmCaja& caja) {
            pagar(caja, "Tarjeta", "");
            // The answers are queued in the order the messages come: "Si" to the question, then
            // one plain answer for each message expected after it.
            responderMensaje(mensajes, "Si");
            for (qsizetype i = 0; i < caso.mensajes.size(); ++i)
                responderMensaje(mensajes);
            caja.cmdAceptar->click();
        });
        EXPECT_TRUE(salio);
        // The message count is checked before each message is read by index; contains allows a
        // message to carry text around the expected words.
        ASSERT_EQ(mensajes.size(), caso.mensajes.size() + 1) << mensajes.join(" / ").toStdString();
        for (qsizetype i = 0; i < caso.mensajes.size(); ++i)
            EXPECT_TRUE(mensajes[i + 1].contains(caso.mensajes[i])) << mensajes[i + 1].toStdString();
        EXPECT_EQ(TextoDeValor(deCuenta("cfdi_formapago", 2)), caso.formaPago2);
        // Method 99 is written only together with the form of payment. With function 14 off, or
        // when the closing fails, both stay empty.
        EXPECT_EQ(TextoDeValor(deCuenta("SATMetodosDePago", 2)), caso.formaPago2.isEmpty() ? "" : "99");
        EXPECT_EQ(trabajosImpresos().size() - impresos, caso.recibos);
        // Account 1 is printed once by the seeding, so 2 means its receipt went out and 1 means
        // none did.
        EXPECT_EQ(deCuenta("Num_Impresiones", 1).toInt(), caso.recibos ? 2 : 1);
        EXPECT_EQ(campo("Abierta", "Control=1"), QVariant(!caso.cerrada));
        EXPECT_EQ(deCuenta("Pagada", 1), QVariant(caso.cerrada));
        EXPECT_EQ(auditoria("Comanda 40").size(), caso.cerrada ? 1 : 0);
        // The payment made before "Si" stays in every case, even when the closing fails.
        EXPECT_EQ(nuevos().size(), 1) << "the payment stays recorded";
        EXPECT_EQ(campo("EnUsoPor", "Control=1").toInt(), 0) << "left through Lista mesas";
    }
}

TEST_F(CierreMesa, TheTaxFormOfPaymentListsEachGroupWithAReference)
{
    const struct {
        const char* caso;
        // Each group lists a SAT code, a name and a reference.
        QList<GrupoDePago> grupos;
        QString formaPago, metodos;
    } casos[] = {
        {"no payment", {}, "Pago en una sola exhibicion", "99"},
        {"a card with 4521 and cash without reference",
         {{"04", "TARJETA CREDITO", "4521"}, {"01", "Efectivo", ""}},
         "Pago en una sola exhibicion, TARJETA CREDITO:4521",
         "04"},
        {"reference 0 is listed", {{"01", "Efectivo", "0"}, {"03", "Transferencia", "77"}},
         "Pago en una sola exhibicion, Efectivo:0, Transferencia:77", "01"},
    };
    // With no payment the text is "Pago en una sola exhibicion" and the method is 99. A group is
    // listed as "name:reference" only when it has a reference, and "0" counts as one; the method
    // is the first group's code.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const CamposFiscales campos = CamposDeLosPagos(caso.grupos);
        EXPECT_EQ(campos.formaPago, caso.formaPago);
        EXPECT_EQ(campos.metodos, caso.metodos);
    }
}

// A table paid before a crash between paying and closing, or an order of
// 0.00: "Aceptar" with nothing new asks and closes it as a paid order closes.
TEST_F(CierreMesa, AceptarWithNothingNewClosesAnOrderItsPaymentsAlreadyCover)
{
    // Aceptar is pressed with nothing typed, so only payments already recorded decide.
    const struct {
        const char* caso;
        QStringList totales;
        const char* pagos;
        // When null, no answer is queued, because the question is not expected.
        const char* respuesta;  // to "¿Cerrar la mesa?"; null when not asked
        bool cerrada;
    } casos[] = {
        {"paid before a crash", {"500", "0"}, "(40, 1, 1, 500, 1)", "Si", true},
        {"paid, answered No", {"500"}, "(40, 1, 1, 500, 1)", "No", false},
        {"a take-away of 0.00", {"0"}, "", "Si", true},
        {"this account paid, the other not", {"500", "500"}, "(40, 1, 1, 500, 1)", nullptr, false},
        {"nothing paid", {"500"}, "", nullptr, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        cuentas(caso.totales);
        if (*caso.pagos)
            ejecutar(QString("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago, ID_Tipo_Pago) VALUES ")
                     + caso.pagos);
        QStringList preguntas;
        const bool salio = cobrar(40, 1, 1, [&](frmCaja& caja) {
            if (caso.respuesta)
                responderMensaje(preguntas, caso.respuesta);
            caja.cmdAceptar->click();
        });
        EXPECT_TRUE(salio);
        EXPECT_EQ(preguntas, caso.respuesta ? QStringList{"¿Cerrar la mesa?"} : QStringList{});
        EXPECT_EQ(campo("Abierta", "Control=1"), QVariant(!caso.cerrada));
        EXPECT_EQ(deCuenta("Pagada", 1), QVariant(caso.cerrada));
        EXPECT_EQ(auditoria("Comanda 40"), caso.cerrada ? QStringList{"Comanda 40 cerrada"} : QStringList{});
        // No payment audit row in any case, since nothing new was typed.
        EXPECT_TRUE(auditoria("Pago Com").isEmpty()) << "nothing recorded";
        // The lock is freed whether or not the table closed.
        EXPECT_EQ(campo("EnUsoPor", "Control=1").toInt(), 0) << "left through Lista mesas";
    }
}

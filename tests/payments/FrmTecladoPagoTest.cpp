// The payment keypad as the cashier opens it from a type button: 700 still
// due on the bill of CajaDePrueba.h.

#include "tests/payments/CajaDePrueba.h"

#include "core/General.h"
#include "core/RelojInactividad.h"

#include <QTest>

using TecladoPago = CajaDePrueba;

// The keypad proposes the 700 due. Return accepts it at once, adding a type row and an amount row,
// with no tip row and no reference.
TEST_F(TecladoPago, AcceptedAtOnceThePaymentIsTheProposalWithoutTipOrReference)
{
    frmCaja caja;
    cargar(caja);
    // The grid's row count before the keypad, so mid(antes) yields only the rows it adds.
    const int antes = caja.fpsComanda->maxRows();
    bool reloj = false;
    tocar(caja, "Tarjeta", [&](FrmTecladoPago& teclado) {
        // Read while the keypad is open: the inactivity clock must be enabled and bound to the
        // keypad form.
        reloj = teclado.UsrInactivo->Enabled() && teclado.UsrInactivo->forma() == &teclado;
        EXPECT_TRUE(teclado.cmdPropina->isEnabled());
        QTest::keyClick(&teclado, Qt::Key_Return);
    });
    EXPECT_TRUE(reloj);
    EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda).mid(antes), (QStringList{"Tarjeta||2|T|", "|700.00|||"}));
    EXPECT_EQ(caja.Pagos().pagos(), pesos(700));
    EXPECT_EQ(caja.Pagos().propinas(), Currency());
    EXPECT_EQ(caja.Pagos().totales().cubierto, pesos(700));
    // In the totals panel, column 2 row 1 shows the 700 paid and row 3 shows no change. Column 4
    // rows 1 and 2 add up to the same 700.
    EXPECT_EQ(caja.sprTotal->shownText(2, 1), "$700.00");
    EXPECT_EQ(caja.sprTotal->shownText(2, 3), "$0.00");
    EXPECT_EQ(MontoNumerico(caja.sprTotal->text(4, 1)) + MontoNumerico(caja.sprTotal->text(4, 2)), pesos(700));
}

TEST_F(TecladoPago, TheEntryKeysKeepDigitsAndOnePointUpToTenCharacters)
{
    const struct {
        const char* teclas;
        const char* entrada;
    } casos[] = {
        {"12.5", "12.5"},       {"..", "."},   {"1.2.3", "1.23"}, {"<", ""},   {"12<", "1"},
        {"12B3", "3"},          {"B", ""},     {"123456789012", "1234567890"}, {"123456789.1", "123456789."},
    };
    frmCaja caja;
    cargar(caja);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.teclas);
        QString entrada;
        tocar(caja, "Efectivo", [&](FrmTecladoPago& teclado) {
            teclear(teclado, caso.teclas);
            entrada = teclado.txtPantalla->text();
            // Each case cancels, so the shared screen gets no rows and the next case opens the
            // keypad with the same proposal.
            teclado.cmdCancelar->click();
        });
        EXPECT_EQ(entrada, caso.entrada);
    }
}

TEST_F(TecladoPago, TheFieldKeysPutTheEntryIntoAmountTipAndReference)
{
    const struct {
        const char* caso;
        const char* teclas;
        QString cuenta, propina, total, referencia;
        QStringList filas;  // after the type row
        double pagos, propinas;
    } casos[] = {
        {"amount and tip", "1250.5C1500P", "1,250.50", "1,500.00", "2,750.50", "", {"|1,250.50|||", "PROPINA|1,500.00|||"}, 1250.5, 1500},
        {"a tip of 0.00", "300C0.00P", "300.00", "0.00", "300.00", "", {"|300.00|||"}, 300, 0},
        {"an empty amount", "C", "0.00", "0.00", "0.00", "", {"|0.00|||"}, 0, 0},
        {"a tip alone", "5P", "700.00", "5.00", "705.00", "", {"|700.00|||", "PROPINA|5.00|||"}, 700, 5},
        {"three decimals", "10.125C", "10.13", "0.00", "10.13", "", {"|10.13|||"}, 10.13, 0},
        {"an empty reference", "R", "700.00", "0.00", "700.00", "0", {"|700.00|||"}, 700, 0},
        {"reference 4521", "4521R", "700.00", "0.00", "700.00", "4521", {"|700.00|||"}, 700, 0},
        {"each key empties the entry", "12C", "12.00", "0.00", "12.00", "", {"|12.00|||"}, 12, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmCaja caja;
        cargar(caja);
        const int antes = caja.fpsComanda->maxRows();
        QStringList campos;
        tocar(caja, "Tarjeta", [&](FrmTecladoPago& teclado) {
            teclear(teclado, caso.teclas);
            campos << teclado.txtCuenta->text() << teclado.txtPropina->text() << teclado.txtTotal->text()
                   << teclado.txtReferencia->text() << teclado.txtPantalla->text();
            teclado.cmdAceptar->click();
        });
        // The last field read is the entry, expected empty after each field key.
        EXPECT_EQ(campos, (QStringList{caso.cuenta, caso.propina, caso.total, caso.referencia, ""}));
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda).mid(antes), QStringList{"Tarjeta||2|T|" + caso.referencia} + caso.filas);
        EXPECT_EQ(caja.Pagos().pagos(), pesos(caso.pagos)) << "exactly what the amount row shows";
        EXPECT_EQ(caja.Pagos().propinas(), pesos(caso.propinas));
    }
}

TEST_F(TecladoPago, ACashTypeTakesNoTip)
{
    frmCaja caja;
    cargar(caja);
    bool propina = true;
    tocar(caja, "Dolares", [&](FrmTecladoPago& teclado) {
        // For a cash type such as Dolares the tip key is disabled, so "20P" records no tip and the
        // last grid row is not a tip row.
        propina = teclado.cmdPropina->isEnabled();
        teclear(teclado, "20P");
        teclado.cmdAceptar->click();
    });
    EXPECT_FALSE(propina);
    EXPECT_EQ(caja.Pagos().propinas(), Currency());
    EXPECT_EQ(caja.fpsComanda->text(1, caja.fpsComanda->maxRows()), "") << "no tip row";
}

TEST_F(TecladoPago, CancelarEscAndTheCloseBoxLeaveTheGridAndTotalsAsBeforeTheTypeWasTouched)
{
    const QList<std::pair<const char*, std::function<void(FrmTecladoPago&)>>> salidas{
        {"Cancelar", [](FrmTecladoPago& teclado) { teclado.cmdCancelar->click(); }},
        {"Esc", [](FrmTecladoPago& teclado) { QTest::keyClick(&teclado, Qt::Key_Escape); }},
        {"the close box", [](FrmTecladoPago& teclado) { teclado.close(); }},
    };
    frmCaja caja;
    cargar(caja);
    // The screen first holds a card payment of 100 with a tip of 10, the state each exit must
    // leave untouched.
    pagar(caja, "Tarjeta", "100C10P");
    const QStringList grid = RenglonesDeGrid(caja.fpsComanda);
    QStringList panel;
    // Records columns 2 and 4 of panel rows 1 to 3, compared again after each exit.
    for (int row = 1; row <= 3; ++row)
        panel << caja.sprTotal->text(2, row) << caja.sprTotal->text(4, row);
    for (const auto& [salida, salir] : salidas) {
        SCOPED_TRACE(salida);
        // The cheque keypad gets an amount, a tip and a reference typed before leaving, so any
        // leak of them would show in the grid, panel or sums.
        tocar(caja, "Cheque", [salir](FrmTecladoPago& teclado) {
            teclear(teclado, "55C5P9R");
            salir(teclado);
        });
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), grid);
        QStringList ahora;
        for (int row = 1; row <= 3; ++row)
            ahora << caja.sprTotal->text(2, row) << caja.sprTotal->text(4, row);
        EXPECT_EQ(ahora, panel);
        EXPECT_EQ(caja.Pagos().pagos(), pesos(100));
        EXPECT_EQ(caja.Pagos().propinas(), pesos(10));
    }
}

TEST_F(TecladoPago, PastWhatIsDueTheNextProposalIsZeroAndTheRowMatchesTheTotal)
{
    frmCaja caja;
    cargar(caja);
    pagar(caja, "Efectivo", "800C");
    QStringList propuesta;
    tocar(caja, "Tarjeta", [&](FrmTecladoPago& teclado) {
        propuesta << teclado.txtXPagar->text() << teclado.txtCuenta->text() << teclado.txtTotal->text();
        teclado.cmdAceptar->click();
    });
    // After 800 in cash against 700 due, the keypad shows -100.00 still due and proposes 0.00.
    // Accepting it adds an amount row of 0.00.
    EXPECT_EQ(propuesta, (QStringList{"-100.00", "0.00", "0.00"}));
    EXPECT_EQ(caja.fpsComanda->text(2, caja.fpsComanda->maxRows()), "0.00");
    EXPECT_EQ(caja.Pagos().pagos(), pesos(800));
    // Row 3 of column 2 shows the 100 change, and the covered sum reaches the whole bill of 1000.
    EXPECT_EQ(caja.sprTotal->shownText(2, 3), "$100.00") << "Cambio";
    EXPECT_EQ(caja.Pagos().totales().cubierto, pesos(1000)) << "the whole bill";
}

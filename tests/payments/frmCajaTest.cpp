/*
 * Drives the cashier screen frmCaja and its opener AbrirCaja against a branch database built by
 * the fixtures. The tests check that an account loads only once all three of its numbers are set.
 * They also cover the totals, tax rate, payment rows and type buttons it shows, and what leaving,
 * locking, paging and editing the guest count do. Caja seeds its own Cuenta rows, while
 * CajaCargada reuses CajaDePrueba's loaded account and its cargar, pagar and tocar helpers. A
 * modal window is answered by a callback queued with answerNextModal before the call that opens
 * it, and pendingModalAnswers() == 0 afterwards proves the window really showed.
 */
#include "tests/core/BaseSucursal.h"
#include "tests/payments/CajaDePrueba.h"
#include "tests/payments/TiposDePago.h"

#include "core/General.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "core/Variante.h"
#include "core/frmTecladoNumerico.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "payments/AbrirCaja.h"
#include "payments/RegistrarPantallasPagos.h"
#include "payments/frmCaja.h"
#include "engine/sqlite/SqliteConnection.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tables/frmMesasAbiertas.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <functional>

// Accounts whose keys hold a zero catch a load made before all three
// numbers are set.
class Caja : public BaseSucursal {
protected:
    void SetUp() override
    {
        // The base set-up runs first so the Cuenta table exists. An ASSERT_TRUE failing inside
        // SetUp is fatal, so gtest skips the test body instead of running it on a half-seeded
        // table.
        BaseSucursal::SetUp();
        // Each string is ID_Comanda,Control,Num_Cuenta,Total in column order. Distinct totals tell
        // which row a wrong load read: 33 for 5,0,0, 44 for 5,1,0, 55 for 0,1,1 and 66 for 5,0,1,
        // while only 5,1,1 has no zero.
        for (const char* fila : {"5,1,1,100.93", "5,0,0,33", "5,1,0,44", "0,1,1,55", "5,0,1,66"})
            ASSERT_TRUE(InsertarEnTabla("Cuenta", "ID_Comanda,Control,Num_Cuenta,Total", fila));
    }
};

TEST_F(Caja, TheAccountLoadsOnceTheThirdNumberArrivesWithItsTotalRounded)
{
    // A fresh screen holds no numbers, so each setter call below is a chance for a premature load.
    frmCaja caja;
    caja.Numero_Comanda(5);
    EXPECT_EQ(caja.Pagos().monto(), Currency());
    caja.Numero_Control(1);
    EXPECT_EQ(caja.Pagos().monto(), Currency());
    caja.Numero_Cuenta(1);
    // The expected amount is built from units rather than from the stored 100.93, because the
    // screen rounds the account's total when it loads.
    EXPECT_EQ(caja.Pagos().monto(), Currency::fromUnits(1010000));
}

TEST_F(Caja, AnyOrderOfTheNumbersLoadsWhenTheLastArrives)
{
    // The account and control numbers are set first here, so the order number is the one that
    // completes the key and triggers the load.
    frmCaja caja;
    caja.Numero_Cuenta(1);
    caja.Numero_Control(1);
    EXPECT_EQ(caja.Pagos().monto(), Currency());
    caja.Numero_Comanda(5);
    EXPECT_EQ(caja.Pagos().monto(), Currency::fromUnits(1010000));
}

TEST_F(Caja, AZeroNumberNeverLoads)
{
    // Each case has a zero in exactly one slot, and each matches a seeded row. A load that ignored
    // the zero would show 55, 66, 44 or 33 instead of an empty amount.
    const struct {
        qint32 comanda;
        qint16 control, cuenta;
    } casos[] = {{0, 1, 1}, {5, 0, 1}, {5, 1, 0}, {5, 0, 0}};
    for (const auto& caso : casos) {
        // A new screen per case keeps numbers set in one case from completing the key in the next.
        frmCaja caja;
        caja.Numero_Comanda(caso.comanda);
        caja.Numero_Control(caso.control);
        caja.Numero_Cuenta(caso.cuenta);
        EXPECT_EQ(caja.Pagos().monto(), Currency()) << caso.comanda << "," << caso.control << "," << caso.cuenta;
    }
}

TEST_F(Caja, AnAccountWithoutRowHasNothingDue)
{
    frmCaja caja;
    // No Cuenta row has order 9, so a complete key that finds nothing must leave the amount empty
    // rather than fail.
    caja.Numero_Comanda(9);
    caja.Numero_Control(1);
    caja.Numero_Cuenta(1);
    EXPECT_EQ(caja.Pagos().monto(), Currency());
}

TEST_F(Caja, AbrirCajaShowsTheLoadedAccountModallyAndReturnsWhenItCloses)
{
    Currency mostrado;
    QString titulo;
    // The answer is queued before AbrirCaja because AbrirCaja blocks until the modal cashier
    // closes. Closing it inside the callback is what lets AbrirCaja return.
    answerNextModal([&](QWidget* ventana) {
        auto* caja = qobject_cast<frmCaja*>(ventana);
        ASSERT_NE(caja, nullptr);
        mostrado = caja->Pagos().monto();
        titulo = caja->windowTitle();
        caja->close();
    });
    AbrirCaja(5, 1, 1);
    // Zero pending answers proves the screen was shown modally and the callback consumed.
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(mostrado, Currency::fromUnits(1010000));
    EXPECT_EQ(titulo, "Pago");
}

TEST_F(Caja, CancelarEscAndTheCloseBoxLeaveWritingNothingWithTheOrderScreenInFrontAgain)
{
    // Each exit is paired with its name for SCOPED_TRACE, so a failure says which way of leaving
    // broke.
    const QList<std::pair<const char*, std::function<void(frmCaja&)>>> salidas{
        {"Cancelar", [](frmCaja& caja) { caja.cmdCancelar->click(); }},
        {"Esc", [](frmCaja& caja) { QTest::keyClick(&caja, Qt::Key_Escape); }},
        {"the close box", [](frmCaja& caja) { caja.close(); }},
    };
    // Snapshots every value of Cuenta, Pago and Comanda as text. An unchanged list after leaving
    // shows nothing was written to those tables.
    auto estado = [] {
        QStringList filas;
        for (const char* sql : {"SELECT * FROM Cuenta ORDER BY 1, 2, 3", "SELECT * FROM Pago", "SELECT * FROM Comanda"}) {
            const auto recordset = MoConexion().query(sql);
            for (const auto& fila : recordset->rows())
                for (const QVariant& valor : fila)
                    filas << valor.toString();
        }
        return filas;
    };
    for (const auto& [salida, salir] : salidas) {
        SCOPED_TRACE(salida);
        // Shown and activated before the cashier opens, so the final check can see focus return to
        // it.
        QWidget comanda;  // the order screen that opens the cashier
        comanda.setObjectName("frmComanda");
        comanda.show();
        comanda.activateWindow();
        // Without waiting until it is really active, the snapshot could be taken before the window
        // settles, and the check that focus returns would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&comanda));
        const QStringList antes = estado();
        // QPointer turns null if the cashier deletes itself on close, so the later check accepts
        // either a deleted or an unloaded screen.
        QPointer<frmCaja> abierta;
        answerNextModal([&](QWidget* ventana) {
            abierta = qobject_cast<frmCaja*>(ventana);
            ASSERT_NE(abierta, nullptr);
            EXPECT_TRUE(abierta->cmdCancelar->isVisible());
            EXPECT_EQ(abierta->cmdCancelar->text(), "Cancelar");
            // The chosen exit runs inside the modal loop, the only place where the cashier is on
            // screen.
            salir(*abierta);
        });
        AbrirCaja(5, 1, 1);
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_TRUE(!abierta || !IsLoaded(abierta)) << "unloaded";
        EXPECT_EQ(estado(), antes);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&comanda));
    }
}

TEST_F(Caja, ALoadThatCannotRunReachesTheCallerOfAbrirCaja)
{
    // With the connection closed, the account query cannot run when AbrirCaja loads the screen.
    MoConexion().close();
    QStringList mensajes;
    responderMensaje(mensajes);
    // The DbError must propagate out of AbrirCaja to its caller, and exactly one message is shown
    // on the way.
    EXPECT_THROW(AbrirCaja(5, 1, 1), db::DbError);
    EXPECT_EQ(mensajes.size(), 1);
    // No modal widget may remain after the failure, so the screen was never left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Caja, LowerScreensReachTheCashierThroughItsSlot)
{
    // Registering binds pantallas::abrirCaja, the slot other screens call to reach the cashier
    // without depending on frmCaja.
    RegistrarPantallasPagos();
    Currency mostrado;
    answerNextModal([&](QWidget* ventana) {
        mostrado = qobject_cast<frmCaja*>(ventana)->Pagos().monto();
        ventana->close();
    });
    pantallas::abrirCaja(5, 1, 1);
    // Registers an empty callable so the slot bound here does not stay bound after this test.
    pantallas::abrirCaja.registrar({});
    EXPECT_EQ(mostrado, Currency::fromUnits(1010000));
}

// ---- the account, its payments and the types, as the cashier sees them

using CajaCargada = CajaDePrueba;

// The loaded account has a bill of 1000 with 200 in cash and 100 by card already recorded, so
// resta is 700. pagos() and propinas() count only payments entered on this screen, so both start
// empty.
TEST_F(CajaCargada, ShowsWhatIsStillDueTheRecordedPaymentsInBlueAndTheWholeBillInThePanel)
{
    frmCaja caja;
    cargar(caja);
    EXPECT_EQ(caja.Pagos().monto(), pesos(1000));
    EXPECT_EQ(caja.Pagos().resta(), pesos(700));
    EXPECT_EQ(caja.Pagos().pagos(), Currency());
    EXPECT_EQ(caja.Pagos().propinas(), Currency());
    // The rate is tax over net: 137.931 / 862.069 ≈ 0.16, the same two numbers the panel shows in
    // rows 1 and 2 of column 4, which add up to 1000.
    EXPECT_NEAR(caja.Pagos().porcentaje(), 137.931 / 862.069, 1e-12);
    // The first row holds the 700 still due. Each recorded payment takes a name row and an amount
    // row, and the recorded tip takes a last row.
    EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), (QStringList{"MONTO CUENTA|700.00|||", "Efectivo||||", "|$200.00|||",
                                                   "Tarjeta||||", "|$100.00|||", "Propina|$25.50|||"}));
    EXPECT_NE(caja.fpsComanda->foreColor(1, 1), QColor(0, 0, 255));
    // Rows 2 to 6 are the recorded payments and tip; they show in blue in both visible columns,
    // and the account row above them does not.
    for (int row = 2; row <= 6; ++row)
        for (int col : {1, 2})
            EXPECT_EQ(caja.fpsComanda->foreColor(col, row), QColor(0, 0, 255)) << col << "," << row;
    // The hidden columns carry each payment's type number, class letter and reference, as the rows
    // "Tarjeta||2|T|11" in the next tests show.
    for (int col : {3, 4, 5})
        EXPECT_TRUE(caja.fpsComanda->isColHidden(col)) << col;

    EXPECT_EQ(caja.sprTotal->text(4, 1), "862.069");
    EXPECT_EQ(caja.sprTotal->text(4, 2), "137.931");
    EXPECT_EQ(caja.sprTotal->shownText(4, 3), "$1,000.00");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(caja.sprTotal->text(2, row), "") << "no payment entered yet";
    // Black tax mark: every live line of this account has a tax row above 0, as the next test's
    // cases work out.
    EXPECT_EQ(caja.sprTotal->foreColor(3, 2), QColor(Qt::black));

    QStringList propuesta;
    // The keypad proposes the 700 still due as amount to pay, account and total, with a 0.00 tip
    // and an empty reference. Cancelling it adds no row.
    tocar(caja, "Tarjeta", [&](FrmTecladoPago& teclado) {
        propuesta << teclado.windowTitle() << teclado.txtXPagar->text() << teclado.txtCuenta->text()
                  << teclado.txtTotal->text() << teclado.txtPropina->text() << teclado.txtReferencia->text();
        teclado.cmdCancelar->click();
    });
    EXPECT_EQ(propuesta, (QStringList{"Tarjeta", "700.00", "700.00", "700.00", "0.00", ""}));
}

// Folio 30: its lines (net price, tax row or none, cancelled) and total.
TEST_F(CajaCargada, TheRateAndTheTaxMarkFollowTheLiveLinesTaxRows)
{
    struct Linea {
        const char* neto;
        const char* impuesto;  // nullptr: no tax row; "NULL": a row without amount
        bool cancelada = false;
    };
    // Worked cases. In "a live line's tax row of 0", the net is 100 + 50 = 150 and the tax is 16,
    // so the rate is 16/150, and red because a live line has a 0 tax row. A line with no tax row
    // at all, or a cancelled line, does not turn it red. A cancelled line also leaves the net and
    // the tax, giving 16/100 = 0.16.
    const struct {
        const char* caso;
        const char* total;  // nullptr: no Cuenta row
        QList<Linea> lineas;
        double porcentaje;
        bool rojo;
    } casos[] = {
        {"no account row", nullptr, {}, 0, true},
        {"a total equal to its taxes", "50", {{"0", "50"}}, 0, false},
        {"no tax row at all", "100", {{"100", nullptr}}, 0, true},
        {"a live line's tax row of 0", "166", {{"100", "16"}, {"50", "0"}}, 16.0 / 150, true},
        {"a live line's tax row of NULL", "166", {{"100", "16"}, {"50", "NULL"}}, 16.0 / 150, true},
        {"every tax row above 0 beside a line without one", "166", {{"100", "16"}, {"50", nullptr}}, 16.0 / 150, false},
        {"a 0 tax row on a cancelled line only", "116", {{"100", "16"}, {"50", "0", true}}, 0.16, false},
        {"a cancelled line's tax is not counted", "116", {{"100", "16"}, {"50", "8", true}}, 0.16, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case removes folio 30's account, lines and the tax rows in ids 3000–3099, because
        // every case numbers its lines again from 3000.
        ejecutar("DELETE FROM ImpuestosXCuenta WHERE ID_ProductosXCuenta >= 3000 AND ID_ProductosXCuenta < 3100");
        ejecutar("DELETE FROM ProductosXCuenta WHERE ID_Comanda=30");
        ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=30");
        // When total is null, no Cuenta row is written, which is the "no account row" case.
        if (caso.total)
            ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total) VALUES (30, 1, 1, %1)").arg(caso.total));
        int id = 3000;
        for (const Linea& linea : caso.lineas) {
            ejecutar(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion) VALUES (%1, 30, 1, 1, 1, 'X', %2, %3)")
                         .arg(id)
                         .arg(linea.neto)
                         .arg(linea.cancelada ? "1" : "NULL"));
            // ID_Tipo_Anulacion 1 marks a line cancelled; a null impuesto writes no
            // ImpuestosXCuenta row at all.
            if (linea.impuesto)
                ejecutar(QString("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (%1, %2)")
                             .arg(id)
                             .arg(linea.impuesto));
            ++id;
        }
        frmCaja caja;
        cargar(caja, 30);
        EXPECT_NEAR(caja.Pagos().porcentaje(), caso.porcentaje, 1e-12);
        EXPECT_EQ(caja.sprTotal->foreColor(3, 2), caso.rojo ? QColor(Qt::red) : QColor(Qt::black));
        // Whatever the rate, the net and tax cells must add back to the amount due, and both the
        // panel and the grid show that same amount.
        EXPECT_EQ(MontoNumerico(caja.sprTotal->text(4, 1)) + MontoNumerico(caja.sprTotal->text(4, 2)), caja.Pagos().monto());
        EXPECT_EQ(caja.sprTotal->text(4, 3), caja.Pagos().monto().toShortString());
        EXPECT_EQ(caja.fpsComanda->text(2, 1), TextoMiles(caja.Pagos().monto()));
        // With a zero rate, the subtotal cell must read the same as the total.
        if (caso.porcentaje == 0) {
            EXPECT_EQ(caja.sprTotal->text(4, 1), caja.sprTotal->text(4, 3)) << "Subtotal = Total";
        }
    }
}

TEST_F(CajaCargada, TheTaxesItSumsAreTheTaxesInsideTheAccountsTotal)
{
    // Table 2: lines with taxes, modifiers whose prices hold their tax, a set meal.
    ASSERT_TRUE(EjecutarSQL("Totalizar_Cuenta 996,1,1"));
    // The net is the live lines' Precio_Neto plus each modifier's price less its tax, because a
    // modifier's price holds its tax.
    const auto neto = MoConexion().query(
        "SELECT (SELECT SUM(Precio_Neto) FROM ProductosXCuenta WHERE ID_Comanda=996 AND ID_Tipo_Anulacion IS NULL) + "
        "(SELECT SUM(m.Precio_Modificador - m.Impuesto_Modificador) FROM Modificador m INNER JOIN ProductosXCuenta p "
        "ON p.ID_ProductosXCuenta=m.ID_ProductosXCuenta WHERE p.ID_Comanda=996 AND p.ID_Tipo_Anulacion IS NULL) AS Neto");
    const Currency antesDeImpuestos = MonedaDeValor(neto->field("Neto"));
    const Currency total = MonedaDeValor(ObtenerCampo("Total", "Cuenta", "ID_Comanda=996"));
    // Guards the checks below: with no tax inside the total, a zero rate would pass them
    // trivially.
    ASSERT_GT(total, antesDeImpuestos);

    frmCaja caja;
    cargar(caja, 996);
    // The rate is the tax inside the total over the net, (total − net) / net.
    EXPECT_NEAR(caja.Pagos().porcentaje(), (total - antesDeImpuestos).toDouble() / antesDeImpuestos.toDouble(), 1e-12);
    EXPECT_EQ(MontoNumerico(caja.sprTotal->text(4, 1)), antesDeImpuestos);
    EXPECT_EQ(caja.sprTotal->foreColor(3, 2), QColor(Qt::red)) << "the set meal's articles carry tax rows of 0";
}

TEST_F(CajaCargada, TheTypesComeThreeToARowAndOnlyAButtonOpensTheKeypad)
{
    // Buttons sit at columns 1, 4 and 7, three types to a row. Seven types make three rows with
    // the last holding one; four types leave the second row with one; none leaves no rows.
    const struct {
        const char* caso;
        const char* quitar;
        QStringList filas;  // the buttons of each row
    } casos[] = {
        {"seven types", "", {"Efectivo|Tarjeta|Vales", "Dolares|Tarjeta debito|Transferencia", "Cheque||"}},
        {"four types", "DELETE FROM Tipo_Pago WHERE ID_Tipo_Pago > 4", {"Efectivo|Tarjeta|Vales", "Dolares||"}},
        {"no types", "DELETE FROM Tipo_Pago WHERE ID_Tipo_Pago > 0", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // An empty string deletes nothing, which keeps the demo's seven types.
        if (*caso.quitar)
            ejecutar(caso.quitar);
        frmCaja caja;
        cargar(caja);
        QStringList botones;
        for (int row = 1; row <= caja.sprBotones->maxRows(); ++row)
            botones << QStringList{caja.sprBotones->buttonText(1, row), caja.sprBotones->buttonText(4, row),
                                   caja.sprBotones->buttonText(7, row)}
                           .join('|');
        EXPECT_EQ(botones, caso.filas);
        // Columns 2 and 3 beside the first button hold its type number and class letter, 1 and E
        // for Efectivo.
        EXPECT_EQ(caja.sprBotones->text(2, 1), caso.filas.isEmpty() ? "" : "1");
        EXPECT_EQ(caja.sprBotones->text(3, 1), caso.filas.isEmpty() ? "" : "E");
        EXPECT_FALSE(caja.FraBotones->isVisibleTo(&caja)) << "every row fits";

        const QStringList antes = RenglonesDeGrid(caja.fpsComanda);
        // Clicks every cell without a button text, including the data columns and empty slots.
        // std::max tries row 1 even when there are no rows. A keypad opening here would have no
        // queued answer and fail the test.
        for (int row = 1; row <= std::max(caja.sprBotones->maxRows(), 1); ++row)
            for (int col : {2, 3, 4, 5, 6, 7, 8, 9})
                if (caja.sprBotones->buttonText(col, row).isEmpty())
                    emit caja.sprBotones->Click(col, row);
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), antes) << "no keypad, no row";
    }
}

TEST_F(CajaCargada, BorrarRemovesANewPaymentWholeOrOnlyItsTipAndNeverALoadedRow)
{
    // Rows 7–9 hold the card payment entered as "300C20P11R", ending up as amount 300, tip 20 and
    // reference 11. Rows 10–11 hold the cash 100, so the full grid has eleven rows.
    const QStringList cargadas{"MONTO CUENTA|700.00|||", "Efectivo||||", "|$200.00|||",
                               "Tarjeta||||", "|$100.00|||", "Propina|$25.50|||"};
    const QStringList tarjeta{"Tarjeta||2|T|11", "|300.00|||", "PROPINA|20.00|||"};
    const QStringList efectivo{"Efectivo||1|E|", "|100.00|||"};
    const struct {
        const char* caso;
        int fila;  // the row touched before "Borrar"
        QStringList quedan;
        double pagos, propina;
    } casos[] = {
        {"the account row", 1, cargadas + tarjeta + efectivo, 400, 20},
        {"a recorded payment's name", 2, cargadas + tarjeta + efectivo, 400, 20},
        {"a recorded tip", 6, cargadas + tarjeta + efectivo, 400, 20},
        {"a new payment's type row", 7, cargadas + efectivo, 100, 0},
        {"a new payment's amount row", 8, cargadas + efectivo, 100, 0},
        {"its tip row", 9, cargadas + tarjeta.mid(0, 2) + efectivo, 400, 0},
        {"the last payment's amount row", 11, cargadas + tarjeta, 300, 20},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmCaja caja;
        cargar(caja);
        pagar(caja, "Tarjeta", "300C20P11R");
        pagar(caja, "Efectivo", "100C");
        ASSERT_EQ(RenglonesDeGrid(caja.fpsComanda), cargadas + tarjeta + efectivo);
        caja.fpsComanda->setActiveCell(1, caso.fila);
        caja.cmdBorrar->click();
        EXPECT_EQ(RenglonesDeGrid(caja.fpsComanda), caso.quedan);
        EXPECT_EQ(caja.Pagos().pagos(), pesos(caso.pagos));
        EXPECT_EQ(caja.Pagos().propinas(), pesos(caso.propina));
        // The panel's second column follows the new payments and tips, and its third-row total
        // follows the payments, 400 while card 300 and cash 100 stand.
        EXPECT_EQ(caja.sprTotal->text(2, 1), pesos(caso.pagos).toShortString());
        EXPECT_EQ(caja.sprTotal->text(2, 2), pesos(caso.propina).toShortString());
        EXPECT_EQ(caja.sprTotal->text(4, 3), pesos(caso.pagos).toShortString());
    }
}

TEST_F(CajaCargada, CashOverWhatIsDueGivesChangeAndTheWholeBillUntilItIsRemoved)
{
    // A recorded cash payment of 500 leaves 1000 − 500 − 100 = 400 due.
    ejecutar("UPDATE Pago SET Monto_Pago = 500 WHERE ID_Comanda = 20 AND ID_Tipo_Pago = 1");
    frmCaja caja;
    cargar(caja);
    ASSERT_EQ(caja.Pagos().resta(), pesos(400));
    // Paying 500 in cash against 400 due gives 100 change and covers the whole bill of 1000.
    pagar(caja, "Efectivo", "500C");
    EXPECT_EQ(caja.sprTotal->shownText(2, 1), "$500.00");
    EXPECT_EQ(caja.sprTotal->shownText(2, 3), "$100.00") << "Cambio";
    EXPECT_EQ(caja.Pagos().totales().cubierto, pesos(1000));
    EXPECT_EQ(caja.sprTotal->shownText(4, 3), "$1,000.00");
    EXPECT_EQ(MontoNumerico(caja.sprTotal->text(4, 1)) + MontoNumerico(caja.sprTotal->text(4, 2)), pesos(1000));

    // The last row is the new cash payment's amount row; removing it takes the change, the total
    // and cubierto back to zero.
    caja.fpsComanda->setActiveCell(1, caja.fpsComanda->maxRows());
    caja.cmdBorrar->click();
    EXPECT_EQ(caja.sprTotal->shownText(2, 3), "$0.00") << "Cambio";
    EXPECT_EQ(caja.sprTotal->shownText(4, 3), "$0.00") << "Total";
    EXPECT_EQ(caja.Pagos().totales().cubierto, Currency());
}

// An account near a million paid in cash reads whole in the panel at its
// own letters; sums past what its columns hold (payments of the keypad's
// longest entry) take smaller letters and read whole; once they are taken
// off, the panel's own letters again.
TEST_F(CajaCargada, EveryAmountOfThePanelReadsWholeAtSmallerLettersOnlyWhileItNeedsThem)
{
    // A total just under a million lets a cash payment of 1,000,000 stay within the panel's
    // columns at its own font.
    ejecutar("UPDATE Cuenta SET Total = 999999.99 WHERE ID_Comanda = 20");
    frmCaja caja;
    cargar(caja);
    caja.show();
    Grid* panel = caja.sprTotal;
    // Lists the amount cells, columns 2 and 4 of rows 1 to 3, whose font differs from the label
    // cell at 1,1.
    const auto enOtraLetra = [panel] {
        QStringList celdas;
        for (int row = 1; row <= 3; ++row)
            for (int col : {2, 4})
                if (panel->cellFont(col, row) != panel->cellFont(1, 1))
                    celdas << QString("%1,%2").arg(col).arg(row);
        return celdas;
    };
    pagar(caja, "Efectivo", "1000000C");
    EXPECT_EQ(panel->shownText(2, 1), "$1,000,000.00");
    EXPECT_EQ(panel->shownText(4, 3), "$1,000,000.00");
    EXPECT_EQ(CeldasCortadas(panel), QStringList{});
    EXPECT_EQ(enOtraLetra(), QStringList{});

    for (int vez = 0; vez < 3; ++vez)
        pagar(caja, "Tarjeta", "9999999999C9999999999P");
    EXPECT_EQ(panel->shownText(2, 1), "$30,000,999,997.00");
    EXPECT_EQ(CeldasCortadas(panel), QStringList{});
    EXPECT_EQ(enOtraLetra(), (QStringList{"2,1", "2,2", "2,3"}));

    for (int vez = 0; vez < 3; ++vez) {
        // The cash payment fills rows 7–8, so row 9 is the first card payment's name. Each removal
        // shifts the next card payment up into row 9.
        caja.fpsComanda->setActiveCell(1, 9);  // the first card payment's name
        caja.cmdBorrar->click();
    }
    EXPECT_EQ(panel->shownText(2, 1), "$1,000,000.00");
    EXPECT_EQ(enOtraLetra(), QStringList{});
    caja.hide();
}

TEST_F(CajaCargada, TheGuestLabelWritesTheCountTheCashierAccepts)
{
    frmComanda& comanda = forms::get<frmComanda>();
    // A different text on the order screen shows whether the cashier writes the new count back to
    // that label.
    comanda.lblHuespedes->setText("2 huéspedes");
    const struct {
        const char* caso;
        const char* teclas;
        bool acepta;
        QString huespedes;
        QString enComanda;
    } casos[] = {
        {"cancelled after typing", "7", false, "2", "2 huéspedes"},
        {"accepted empty", "", true, "2", "2 huéspedes"},
        {"4 accepted", "4", true, "4", "4 huéspedes"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmCaja caja;
        cargar(caja);
        caja.show();
        // The label starts from Comanda 20's CantHuespedes as stored.
        EXPECT_EQ(caja.lblHuespedes->text(), TextoDeValor(ObtenerCampo("CantHuespedes", "Comanda", "ID_Comanda=20")));
        QString titulo;
        answerNextModal([&](QWidget* ventana) {
            auto* teclado = qobject_cast<frmTecladoNumerico*>(ventana);
            ASSERT_NE(teclado, nullptr);
            titulo = teclado->lblTituloForma->text();
            EXPECT_FALSE(teclado->cmdDesc->isVisible());
            // Each character is a digit whose value indexes cmdDigito.
            for (const char* tecla = caso.teclas; *tecla; ++tecla)
                teclado->cmdDigito[*tecla - '0']->click();
            (caso.acepta ? teclado->cmdAceptar : teclado->cmdCancelar)->click();
        });
        QTest::mouseClick(caja.lblHuespedes, Qt::LeftButton);
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(titulo, "Número de Huéspedes");
        EXPECT_EQ(TextoDeValor(ObtenerCampo("CantHuespedes", "Comanda", "ID_Comanda=20")), caso.huespedes);
        EXPECT_EQ(caja.lblHuespedes->text(), caso.huespedes);
        EXPECT_EQ(comanda.lblHuespedes->text(), caso.enComanda);
        // The keypad must be unloaded after either answer, not just hidden.
        EXPECT_EQ(forms::loaded<frmTecladoNumerico>(), nullptr) << "unloaded";
        caja.hide();
    }
}

TEST_F(CajaCargada, TheGuestLabelWritesNothingIntoAnOrderAnotherTerminalHolds)
{
    frmCaja caja;
    cargar(caja);
    caja.show();
    const QString antes = caja.lblHuespedes->text();
    // Another terminal's waiter took the order after the cashier opened it.
    MoConexion().execute("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=20");
    QStringList mensajes;
    answerNextModal([](QWidget* ventana) {
        auto* teclado = qobject_cast<frmTecladoNumerico*>(ventana);
        ASSERT_NE(teclado, nullptr);
        teclado->cmdDigito[6]->click();
        teclado->cmdAceptar->click();
    });
    // The message answer is queued after the keypad's, matching the order they appear: the keypad
    // closes first, then the refusal shows.
    responderMensaje(mensajes);
    QTest::mouseClick(caja.lblHuespedes, Qt::LeftButton);
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(mensajes, QStringList{"Mesa en uso por Luis Gómez Ortiz"});
    // The typed 6 reaches neither the database nor the label.
    EXPECT_EQ(TextoDeValor(ObtenerCampo("CantHuespedes", "Comanda", "ID_Comanda=20")), antes);
    EXPECT_EQ(caja.lblHuespedes->text(), antes);
    caja.hide();
}

TEST_F(CajaCargada, ALoadQueryThatCannotRunIsReportedOnceAndNeverShowsTheScreen)
{
    // A missing table is reported to the log alone (no message box).
    const auto reportes = [] {
        int cuantos = 0;
        for (const QString& linea : bitacora())
            cuantos += linea.startsWith("ME") ? 1 : 0;
        return cuantos;
    };
    for (const char* tabla : {"Cuenta", "Modificador", "ImpuestosXCuenta", "Pago", "Tipo_Pago"}) {
        SCOPED_TRACE(tabla);
        // A fresh branch per table restores the table dropped in the previous iteration.
        nuevaSucursal();
        dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).executeScript(QString("DROP TABLE %1").arg(tabla));
        const int antes = reportes();
        QStringList mostrados;
        // AbrirCaja must throw the DbError to its caller instead of opening the screen.
        EXPECT_THROW(mostrados = mensajesDurante([] { AbrirCaja(kFolio, 1, 1); }), db::DbError);
        EXPECT_TRUE(mostrados.isEmpty()) << "never shown";
        EXPECT_EQ(reportes(), antes + 1);
    }
}

TEST_F(CajaCargada, PagingNeverLeavesTheRows)
{
    QString tipos;
    for (int id = 10; id < 40; ++id)
        tipos += QString("%1(%2, 'Tipo %2', 'V', 0)").arg(tipos.isEmpty() ? "" : ",").arg(id);
    ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase, Comision) VALUES " + tipos);
    // Twenty extra recorded payments overflow the payments grid as well as the buttons.
    for (int pago = 0; pago < 20; ++pago)
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago, ID_Tipo_Pago, Propina) "
                 "VALUES (20, 1, 1, 1, 3, 1)");
    frmCaja caja;
    cargar(caja);
    caja.show();
    // Seven demo types plus thirty new ones make 37 buttons, filling ⌈37/3⌉ = 13 rows.
    ASSERT_EQ(caja.sprBotones->maxRows(), 13);
    EXPECT_TRUE(caja.FraBotones->isVisible());
    const struct {
        Grid* grid;
        QPushButton* abajo;
        QPushButton* arriba;
    } paginas[] = {{caja.fpsComanda, caja.CmdAbajo, caja.cmdArriba},
                   {caja.sprBotones, caja.CmdMasBotones, caja.CmdMenosBotones}};
    for (const auto& pagina : paginas) {
        SCOPED_TRACE(pagina.grid->objectName().toStdString());
        // Up at the top stays at row 1, and a single down moves. Eighty downs never push the top
        // row past the last row, and eighty ups always return to row 1.
        EXPECT_EQ(pagina.grid->topRow(), 1);
        pagina.arriba->click();
        EXPECT_EQ(pagina.grid->topRow(), 1);
        pagina.abajo->click();
        EXPECT_GT(pagina.grid->topRow(), 1);
        for (int vez = 0; vez < 80; ++vez) {
            pagina.abajo->click();
            ASSERT_LE(pagina.grid->topRow(), pagina.grid->maxRows());
        }
        for (int vez = 0; vez < 80; ++vez)
            pagina.arriba->click();
        EXPECT_EQ(pagina.grid->topRow(), 1);
    }
    caja.hide();
}

// Measured as the screen shows: the paging frame only while the buttons do not all fit.
TEST_F(CajaCargada, TheTypesPagingFrameShowsOnlyWhileTheButtonsDoNotAllFit)
{
    QList<bool> paginas;
    // Each round adds three more types, ids 10 to 39 over ten rounds, so the button rows grow from
    // fitting to overflowing.
    for (int id = 10; id < 40; id += 3) {
        AgregarTiposDePago(id, 3);
        frmCaja caja;
        cargar(caja);
        caja.show();
        // Only an exposed window has real geometry, so rowsBelowView measures what the screen
        // actually shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
        SCOPED_TRACE(caja.sprBotones->maxRows());
        EXPECT_EQ(caja.FraBotones->isVisible(), caja.sprBotones->rowsBelowView());
        paginas << caja.FraBotones->isVisible();
        caja.hide();
    }
    EXPECT_TRUE(paginas.contains(false) && paginas.contains(true)) << "from rows that fit to rows that do not";
}

TEST_F(CajaCargada, LockingDisablesWhatRecordsOrChangesPayments)
{
    frmCaja caja;
    cargar(caja);
    const QList<QWidget*> bloqueados{caja.cmdAceptar,   caja.cmdCancelar,   caja.cmdBorrar,
                                     caja.sprBotones,   caja.CmdMasBotones, caja.CmdMenosBotones};
    for (const bool bloquear : {true, false}) {
        // Both directions are checked: locking disables each listed control, and unlocking enables
        // them all again.
        caja.Bloquear(bloquear);
        for (QWidget* control : bloqueados)
            EXPECT_EQ(control->isEnabled(), !bloquear) << control->objectName().toStdString();
        // The grid and its up button stay enabled while locked, so the cashier can still scroll
        // the payments.
        EXPECT_TRUE(caja.fpsComanda->isEnabled());
        EXPECT_TRUE(caja.cmdArriba->isEnabled());
    }
}

TEST_F(CajaCargada, PagarOnTheOpenTablesOpensTheCashierForTheAccountAndCancelarRecordsNothing)
{
    // Terminal 1 and the registered screens let ListaMesas and the open-tables screen reach the
    // cashier through the screen slots.
    kalvo.MnTerminal = 1;
    ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    RegistrarPantallasMesas();
    RegistrarPantallasPagos();
    const auto pagos = [] { return NumeroDeCampo("COUNT(*)", "Pago", ""); };
    const double pagosAntes = pagos();
    ListaMesas();
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    // Finds table 2 by the text in column 3 and selects its row, so cmdVer[1] opens that table's
    // account.
    const int mesa2 = mesas.sprMesas->searchCol(3, "2");
    ASSERT_GT(mesa2, 0);
    mesas.sprMesas->setActiveCell(1, mesa2);
    QStringList vistas;
    answerNextModal([&](QWidget* ventana) {
        auto* caja = qobject_cast<frmCaja*>(ventana);
        ASSERT_NE(caja, nullptr);
        vistas << caja->fpsComanda->text(1, 1) << caja->fpsComanda->text(2, 1) << caja->lblHuespedes->text();
        // The account has no recorded payments. Cash 500 plus card 450 with a 50 tip gives $950.00
        // paid, $50.00 in tips and no change. Removing row 2, the cash payment's name, leaves
        // $450.00.
        pagar(*caja, "Efectivo", "500C");
        pagar(*caja, "Tarjeta", "450C50P4521R");
        vistas << caja->sprTotal->shownText(2, 1) << caja->sprTotal->shownText(2, 2) << caja->sprTotal->shownText(2, 3);
        caja->fpsComanda->setActiveCell(1, 2);
        caja->cmdBorrar->click();
        vistas << caja->sprTotal->shownText(2, 1);
        // Queued inside the outer answer because the guest keypad opens from within the cashier's
        // modal loop.
        answerNextModal([](QWidget* teclado) {
            static_cast<frmTecladoNumerico*>(teclado)->cmdDigito[5]->click();
            static_cast<frmTecladoNumerico*>(teclado)->cmdAceptar->click();
        });
        QTest::mouseClick(caja->lblHuespedes, Qt::LeftButton);
        // Cancelar leaves the cashier, so none of the payments entered above reach Pago.
        caja->cmdCancelar->click();
    });
    mesas.cmdVer[1]->click();
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(vistas, (QStringList{"MONTO CUENTA", "1,050.00", "3", "$950.00", "$50.00", "$0.00", "$450.00"}));
    EXPECT_EQ(pagos(), pagosAntes) << "nothing recorded";
    // The guest count written through the label stays even though the cashier was cancelled, and
    // the order screen shows it again in front.
    EXPECT_EQ(NumeroDeCampo("CantHuespedes", "Comanda", "ID_Comanda=996"), 5);
    const frmComanda* comanda = forms::loaded<frmComanda>();
    ASSERT_NE(comanda, nullptr);
    EXPECT_TRUE(comanda->isVisible());
    EXPECT_EQ(comanda->lblHuespedes->text(), "5 huéspedes");
}

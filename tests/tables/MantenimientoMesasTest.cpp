// Reopening closed tables and closing tables at zero, on the demo branch:
// tables 3 (folio 998) and 7 (folio 999, Juan), both of terminal 1, were
// closed in the work date; of the open tables, 5 (1001) and 12 (1003) hold
// live lines, 8 (1002), 13 (1004) and 14 (1005) none. The open-tables screen
// and the utilities menu are stand-ins.

#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/Shots.h"
#include "tests/tables/MesasDePrueba.h"

#include "platform/Twips.h"
#include "staff/frmAcceso.h"
#include "tables/FrmMesasEnCero.h"
#include "tables/FrmReabrirMesa.h"

#include <QTest>

#include <functional>

// Fixture for the reopen-table and tables-at-zero screens on top of MesasDePrueba; it signs in
// employee 1 and records, in mesas_, whatever the screens ask of the open-tables screen.
class MantenimientoMesas : public MesasDePrueba {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the branch database and kalvo are ready before the
        // employee and the screen registration are set on them.
        MesasDePrueba::SetUp();
        kalvo.MnIDEmpleado = 1;
        // From here on, any request the screens make of the open-tables screen reaches mesas_, so
        // its pedidos list shows which calls were made. The lambda captures this, so the
        // registration is only good while the fixture lives.
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
    }

    template <class Pantalla>
    static Pantalla& pantalla()
    {
        // forms::get hands back the loaded instance of the form type, or loads one. Showing it
        // before returning lets key clicks and window waits in the tests act on a visible form.
        Pantalla& forma = forms::get<Pantalla>();
        forma.mostrar();
        return forma;
    }

    // Touches the first row whose column `col` shows `texto`.
    static void tocar(Grid* grid, int col, const QString& texto)
    {
        // searchCol gives the row that shows `texto` in column `col`; row 0 holds the headings, so
        // a result of 0 or below means no data row matched.
        const int row = grid->searchCol(col, texto);
        // The failing text is streamed into the assertion message, so a missing table number or
        // folio names itself in the output.
        ASSERT_GT(row, 0) << texto.toStdString();
        // setActiveCell takes the column first and the row second, the same order as searchCol's
        // arguments.
        grid->setActiveCell(col, row);
    }

    // Registered as the open-tables screen in SetUp; its pedidos and cargaAlMostrarse are cleared
    // or set by the tests that read them.
    MesasAbiertasDePrueba mesas_;
};

TEST_F(MantenimientoMesas, ReopeningListsTheClosedOrdersOfTheWorkDateByTableWaiterAndClosingTime)
{
    // An order closed on another work date is not listed.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta, fecha_trabajo) VALUES (990, 1, 9, 0, '01012020')");
    // Folio 990 is closed, but its work date differs from the demo's, so the list must hold only
    // 998 and 999.
    FrmReabrirMesa& reabrir = pantalla<FrmReabrirMesa>();
    EXPECT_EQ(reabrir.lblTitulo->text(), "REABRIR MESA");
    // Column 1 holds the folio, column 3 the table and column 4 the waiter's full name, in the
    // order of the two closed orders.
    EXPECT_EQ(ColumnaDeGrid(reabrir.sprMesas, 1), (QStringList{"998", "999"}));
    EXPECT_EQ(ColumnaDeGrid(reabrir.sprMesas, 3), (QStringList{"3", "7"}));
    EXPECT_EQ(ColumnaDeGrid(reabrir.sprMesas, 4), (QStringList{"María Ruiz Peña", "Juan Pérez Soto"}));
    // Columns 1 and 2 are expected hidden and 3 to 5 shown, so only table, waiter and closing time
    // are visible.
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(reabrir.sprMesas->isColHidden(col), col < 3) << col;
    // The waiter takes the width the table and the closing time leave (to a pixel).
    EXPECT_NEAR(reabrir.sprMesas->colWidth(4), twips::fromPixels(reabrir.sprMesas->width())
                                                   - reabrir.sprMesas->colWidth(3) - reabrir.sprMesas->colWidth(5) - 200,
                twips::kPerPixel);
    // Saves a picture of the screen under the form's name.
    saveShot(&reabrir, "FrmReabrirMesa");
}

TEST_F(MantenimientoMesas, ReopeningChangesTheChosenOrderAndItsAccountsOnlyEvenWithItsTableTakenAgain)
{
    // Folio 999 also closed under terminal 2; table 7 was opened again meanwhile as folio 1001.
    ejecutar("UPDATE Comanda SET Num_Mesa=7 WHERE ID_Comanda=1001");
    // Folio 999's accounts are marked as synchronized, so the check after reopening can show that
    // the mark is cleared.
    ejecutar("UPDATE Cuenta SET cfdi_sincronizado=1 WHERE ID_Comanda=999");
    // A second folio 999 is made under control 2 at table 20, closed, with the same work date, so
    // the list holds two orders with one folio. Reopening must tell them apart by control.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta, Fecha_Cierre, fecha_trabajo) SELECT 999, 2, "
             "20, 0, '2030-01-01T10:00:00', fecha_trabajo FROM Comanda WHERE ID_Comanda=999");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, cfdi_sincronizado) VALUES (999, 2, 1, 1)");
    // Joins each account to its order on both folio and control, so it gives one row per account
    // of folio 999 under the control asked for.
    const auto orden = [](int control) {
        return filas(QString("SELECT c.Abierta, c.Fecha_Cierre, a.cfdi_sincronizado, a.Pagada, a.Total, c.CantHuespedes, "
                             "c.EnUsoPor FROM Comanda c, Cuenta a WHERE a.ID_Comanda=c.ID_Comanda AND "
                             "a.Control=c.Control AND c.ID_Comanda=999 AND c.Control=%1")
                         .arg(control));
    };
    // Control 2's rows are taken before the reopen so the test can compare them afterwards and
    // show they were left untouched.
    const QStringList otra = orden(2);

    FrmReabrirMesa& reabrir = pantalla<FrmReabrirMesa>();
    // Table 7 appears in only one row, folio 999 under control 1, so that row is the one touched.
    tocar(reabrir.sprMesas, 3, "7");
    EXPECT_EQ(mensajesAceptados(1, [&] { reabrir.cmdAceptar->click(); }), QStringList{"Mesa 7 reabierta"});
    // After reopening, control 1's order is open, its closing time and synchronized mark are
    // empty, and it is still paid, with total 232, 2 guests and lock 0.
    EXPECT_EQ(orden(1), QStringList{"true\t\t\ttrue\t232\t2\t0"});
    EXPECT_EQ(orden(2), otra);
    // Both 999 and 1001 now show as open at table 7: the reopen goes through even with the table
    // taken again.
    EXPECT_EQ(filas("SELECT ID_Comanda FROM Vw_MesasAbiertas WHERE Num_Mesa=7 ORDER BY ID_Comanda"),
              (QStringList{"999", "1001"}));
    // The reopened row leaves the list, and table 20, the copy under control 2, stays in it.
    EXPECT_EQ(ColumnaDeGrid(reabrir.sprMesas, 3), (QStringList{"3", "20"}));
    // Reopening writes no row to Bitacora.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Bitacora"), QStringList{"0"});
}

TEST_F(MantenimientoMesas, AReopeningTheDatabaseRefusesIsToldAndChangesNothing)
{
    // From here on, every UPDATE of Comanda that the reopen tries is refused by the database.
    fallarCuando("BEFORE UPDATE ON Comanda");
    FrmReabrirMesa& reabrir = pantalla<FrmReabrirMesa>();
    tocar(reabrir.sprMesas, 3, "7");
    const QStringList mensajes = mensajesAceptados(1, [&] { reabrir.cmdAceptar->click(); });
    // The one message shown must not be the success text.
    EXPECT_FALSE(mensajes.value(0).contains("reabierta"));
    // The list still holds both closed tables and folio 999 stays closed, so a refused reopen
    // changes neither the screen nor the database.
    EXPECT_EQ(ColumnaDeGrid(reabrir.sprMesas, 3), (QStringList{"3", "7"}));
    EXPECT_EQ(filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=999"), QStringList{"false"});
}

TEST_F(MantenimientoMesas, TheWaysOutOfBothScreens)
{
    // caso names the case; abrir shows a screen and returns it; salir leaves it one way; funciones
    // and mesas are the requests expected on the utilities menu and on the open-tables screen;
    // salirSistema says whether a SalirSistema entry is expected in the log.
    const struct {
        const char* caso;
        std::function<QWidget*()> abrir;
        std::function<void(QWidget*)> salir;
        QStringList funciones;
        QStringList mesas;
        bool salirSistema;
    } casos[] = {
        {"reopen: Escape", [] { return &pantalla<FrmReabrirMesa>(); },
         [](QWidget* forma) { QTest::keyClick(forma, Qt::Key_Escape); }, {"funciones"}, {}, false},
        {"reopen: Enter", [] { return &pantalla<FrmReabrirMesa>(); },
         [](QWidget* forma) { QTest::keyClick(static_cast<FrmReabrirMesa*>(forma)->sprMesas, Qt::Key_Return); },
         {"funciones"}, {}, false},
        {"reopen: Lista mesas", [] { return &pantalla<FrmReabrirMesa>(); },
         [](QWidget* forma) { static_cast<FrmReabrirMesa*>(forma)->cmdListaMesas->click(); }, {},
         {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"reopen: Salir", [] { return &pantalla<FrmReabrirMesa>(); },
         [](QWidget* forma) { static_cast<FrmReabrirMesa*>(forma)->cmdSalir->click(); }, {}, {}, true},
        {"zero: Utilerias", [] { return &pantalla<FrmMesasEnCero>(); },
         [](QWidget* forma) { static_cast<FrmMesasEnCero*>(forma)->CmdCancelar->click(); }, {"funciones"}, {}, false},
        {"zero: Lista de mesas", [] { return &pantalla<FrmMesasEnCero>(); },
         [](QWidget* forma) { static_cast<FrmMesasEnCero*>(forma)->cmdLista->click(); }, {},
         {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"zero: Salir", [] { return &pantalla<FrmMesasEnCero>(); },
         [](QWidget* forma) { static_cast<FrmMesasEnCero*>(forma)->cmdSalir->click(); }, {}, {}, true},
    };
    // The expected requests for the list buttons ("mostrar", "DatosEmpleado", "Llenar_Spread")
    // assume this setting of mesas_ holds for every case.
    mesas_.cargaAlMostrarse = true;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Both request lists are cleared on each pass, so each case is compared only with what it
        // caused itself.
        funciones_.clear();
        mesas_.pedidos.clear();
        // Comanda is read before each case, so the check at the end can show that no way out
        // changes an order.
        const QStringList antes = filas("SELECT ID_Comanda, Control, Abierta FROM Comanda ORDER BY ID_Comanda, Control");
        QWidget* forma = caso.abrir();
        // The wait makes sure the form is on screen before the key clicks and activateWindow that
        // follow.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma));
        forma->activateWindow();
        caso.salir(forma);
        // Every way out listed must unload the form it leaves.
        EXPECT_FALSE(IsLoaded(forma));
        EXPECT_EQ(funciones_, caso.funciones);
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        // Only the Salir buttons log "SalirSistema-" followed by the form's objectName; the other
        // ways out must not.
        EXPECT_EQ(bitacora().contains("SalirSistema-" + forma->objectName()), caso.salirSistema);
        EXPECT_EQ(filas("SELECT ID_Comanda, Control, Abierta FROM Comanda ORDER BY ID_Comanda, Control"), antes);
    }
}

TEST_F(MantenimientoMesas, TablesAtZeroAreTheOpenOrdersWithoutALiveLineOfTheirOwn)
{
    // preparar is SQL run on a fresh branch before the screen opens, and is empty when nothing
    // changes; folios is the expected column 1, in order.
    const struct {
        const char* caso;
        const char* preparar;
        QStringList folios;
    } casos[] = {
        {"as the demo", "", {"1002", "1004", "1005"}},
        {"every line cancelled", "UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE ID_Comanda=1003",
         {"1002", "1003", "1004", "1005"}},
        {"one live line", "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                          "ID_Producto) VALUES (1, 1002, 2, 2, 3)",
         {"1004", "1005"}},
        {"a live line of the folio under another control is another order's",
         "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto) VALUES "
         "(1, 1004, 2, 1, 3)",
         {"1002", "1004", "1005"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from a fresh demo branch, so one case's lines or cancellations do not
        // carry into the next.
        nuevaSucursal();
        // An empty statement is skipped rather than sent to the database.
        if (*caso.preparar)
            ejecutar(caso.preparar);
        FrmMesasEnCero& cero = pantalla<FrmMesasEnCero>();
        EXPECT_EQ(ColumnaDeGrid(cero.sprMesas, 1), caso.folios);
        // Unloading makes the next pantalla call load a new list against the next case's data.
        Unload(&cero);
    }
}

TEST_F(MantenimientoMesas, EnterClosesTheTouchedOrderAtZeroAtOnceWithoutClosingDateOrAudit)
{
    // Demo data: open folios 1002, 1004 and 1005 have no live lines, so the screen lists tables 8,
    // 13 and 14.
    FrmMesasEnCero& cero = pantalla<FrmMesasEnCero>();
    EXPECT_EQ(cero.lblTitulo->text(), "CERRAR CUENTA");
    EXPECT_EQ(ColumnaDeGrid(cero.sprMesas, 2), (QStringList{"8", "13", "14"}));
    EXPECT_EQ(ColumnaDeGrid(cero.sprMesas, 3), (QStringList{"María", "Juan", "María"}));
    // Column 5 is expected hidden.
    EXPECT_TRUE(cero.sprMesas->isColHidden(5));
    saveShot(&cero, "FrmMesasEnCero");
    // A lock is put on folio 1002 before it is closed, so the later read can show that closing
    // leaves EnUsoPor at 3.
    ejecutar("UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1002");

    tocar(cero.sprMesas, 2, "8");
    // The window must be exposed before the Return key is sent to the grid.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cero));
    // Return on the touched row closes it with no confirmation; no message is expected.
    QTest::keyClick(cero.sprMesas, Qt::Key_Return);
    // Folio 1002 ends closed with 0 guests and no closing time, and its lock of 3 kept.
    EXPECT_EQ(filas("SELECT Abierta, CantHuespedes, Fecha_Cierre, EnUsoPor FROM Comanda WHERE ID_Comanda=1002"),
              QStringList{"false\t0\t\t3"});
    // Closing at zero deletes no accounts: folio 1002 keeps both of them.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Cuenta WHERE ID_Comanda=1002"), QStringList{"2"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Bitacora"), QStringList{"0"});
    // The list reloads at once without the closed folio.
    EXPECT_EQ(ColumnaDeGrid(cero.sprMesas, 1), (QStringList{"1004", "1005"}));

    // Two presses of CmdCerrar empty the list of its last two orders.
    cero.CmdCerrar->click();
    cero.CmdCerrar->click();
    EXPECT_EQ(cero.sprMesas->maxRows(), 0);
    // Taken with the list empty, so the third press can be compared against it.
    const QStringList abiertas = filas("SELECT ID_Comanda FROM Comanda WHERE Abierta=1 ORDER BY ID_Comanda");
    cero.CmdCerrar->click();
    EXPECT_EQ(filas("SELECT ID_Comanda FROM Comanda WHERE Abierta=1 ORDER BY ID_Comanda"), abiertas)
        << "an empty list closes nothing";
    // The open orders left are the ones with live lines (1001, 1003) plus 996 and 997.
    EXPECT_EQ(abiertas, (QStringList{"996", "997", "1001", "1003"}));
}

// At 1600 x 900 the headings the screens set and the values (a closing or
// opening time with its seconds, a folio of ten digits) read whole in both lists, each given width
// kept or widened, and no column lies past the list's edge: with the demo's
// rows and with more than fit, beside the grid's scroll bar.
TEST_F(MantenimientoMesas, HeadingsAndValuesReadWholeAt1600By900)
{
    // Every order gets an opening time with seconds, the widest value the zero list's time column
    // shows.
    ejecutar("UPDATE Comanda SET Fecha_apertura='2026-09-30T23:59:58'");
    // The pass with 0 uses the demo's rows; the pass with 40 adds enough rows that both lists must
    // scroll.
    for (const int mas : {0, 40}) {
        SCOPED_TRACE(mas);
        // Each i adds one closed order for the reopen list (folio 2000+i, table 100+i) and one
        // open order with no lines for the zero list (folio 3000+i, table 200+i), all for employee
        // 3.
        for (int i = 0; i < mas; ++i) {
            ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, Fecha_Cierre, "
                             "fecha_trabajo) SELECT %1, 1, %2, 3, 0, '2026-09-30T23:59:59', fecha_trabajo FROM Comanda "
                             "WHERE ID_Comanda=999")
                         .arg(2000 + i)
                         .arg(100 + i));
            ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Fecha_apertura) "
                             "VALUES (%1, 1, %2, 3, '2026-09-30T23:59:58')")
                         .arg(3000 + i)
                         .arg(200 + i));
        }
        if (mas > 0)  // a folio of ten digits, wider than its column's width
            ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) VALUES (2147483000, 1, 300, 3)");
        const struct {
            QWidget* pantalla;
            Grid* lista;
            QStringList encabezados;  // of the shown columns
            // Pairs of column and smallest width in twips that the column must keep after the
            // resize.
            QList<QPair<int, int>> anchos;
        } casos[] = {
            {&pantalla<FrmReabrirMesa>(), forms::get<FrmReabrirMesa>().sprMesas, {"Mesa", "Mesero", "Cierre"},
             {{3, 1500}, {5, 3300}}},
            {&pantalla<FrmMesasEnCero>(), forms::get<FrmMesasEnCero>().sprMesas,
             {"Folio", "Mesa", "Mesero", "Apertura"}, {{1, 1500}, {2, 1500}, {4, 3300}}},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.pantalla->objectName().toStdString());
            // showNormal comes before the resize, so a maximized window does not ignore the 1600 x
            // 900 size.
            caso.pantalla->showNormal();
            caso.pantalla->resize(1600, 900);
            // More than 20 rows must appear exactly on the pass that added rows, so that pass is
            // the one that checks columns beside the scroll bar.
            ASSERT_EQ(caso.lista->maxRows() > 20, mas > 0);
            QStringList encabezados;
            // Columns count from 1, and row 0 holds each heading's text.
            for (int col = 1; col <= caso.lista->maxCols(); ++col)
                if (!caso.lista->isColHidden(col))
                    encabezados << caso.lista->text(col, 0);
            EXPECT_EQ(encabezados, caso.encabezados);
            EXPECT_EQ(CeldasCortadas(caso.lista), QStringList{});
            EXPECT_EQ(ColumnasFueraDeVista(caso.lista), QStringList{});
            for (const auto& [col, ancho] : caso.anchos)
                EXPECT_GE(caso.lista->colWidth(col), ancho) << col;
            // The picture's name carries the form, the size and the number of added rows, so the
            // two passes do not overwrite each other.
            saveShot(caso.pantalla, caso.pantalla->objectName() + "-1600x900-" + QString::number(mas));
            // Unloading makes the next pass reload both lists with the rows just added.
            Unload(caso.pantalla);
        }
    }
}

TEST_F(MantenimientoMesas, TheArrowsPageEightRowsOnReopeningAndOneOnTablesAtZero)
{
    // Adds 40 closed orders of employee 2 (folio 2000+i) for the reopen list and 40 open ones with
    // no lines (folio 3000+i) for the zero list.
    for (int i = 0; i < 40; ++i) {
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, fecha_trabajo) "
                         "SELECT %1, 1, %2, 2, 0, fecha_trabajo FROM Comanda WHERE ID_Comanda=999")
                     .arg(2000 + i)
                     .arg(100 + i));
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) VALUES (%1, 1, %2, 2)")
                     .arg(3000 + i)
                     .arg(200 + i));
    }
    FrmReabrirMesa& reabrir = pantalla<FrmReabrirMesa>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reabrir));
    // 42 rows are the demo's two closed orders plus the 40 added.
    ASSERT_EQ(reabrir.sprMesas->maxRows(), 42);
    // Each step is a button and the top row expected after it. On the reopen list the top goes 1,
    // 9, 17, 9, 1, so a press moves eight rows.
    const struct {
        QPushButton* boton;
        int arriba;
    } pasosReabrir[] = {{reabrir.cmdArriba, 1}, {reabrir.CmdAbajo, 9}, {reabrir.CmdAbajo, 17}, {reabrir.cmdArriba, 9},
                        {reabrir.cmdArriba, 1}};
    for (const auto& paso : pasosReabrir) {
        paso.boton->click();
        EXPECT_EQ(reabrir.sprMesas->topRow(), paso.arriba);
    }
    // From row 4, one page up would go below row 1; the list stops at row 1 instead.
    reabrir.sprMesas->setTopRow(4);
    reabrir.cmdArriba->click();
    EXPECT_EQ(reabrir.sprMesas->topRow(), 1) << "never above the first row";

    FrmMesasEnCero& cero = pantalla<FrmMesasEnCero>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cero));
    const struct {
        QPushButton* boton;
        int arriba;
    } pasosCero[] = {{cero.cmdArriba, 1}, {cero.CmdAbajo, 2}, {cero.CmdAbajo, 3}, {cero.cmdArriba, 2}};
    for (const auto& paso : pasosCero) {
        paso.boton->click();
        EXPECT_EQ(cero.sprMesas->topRow(), paso.arriba);
    }

    // Rows that all fit do not move.
    ejecutar("DELETE FROM Comanda WHERE ID_Comanda>=2000");
    // Llenar_Spread reloads the list directly.
    reabrir.Llenar_Spread();
    reabrir.CmdAbajo->click();
    EXPECT_EQ(reabrir.sprMesas->topRow(), 1);
}

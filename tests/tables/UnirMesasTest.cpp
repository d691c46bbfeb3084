// The join screen and the table dialog joining orders, shown to Ana (who sees
// every open table) as the utilities menu shows it. The demo orders get lines
// and payments: table 5 (1001) a line of 100 and a payment of 50; table 8
// (1002, terminal 2) a line of 50 on account 1, and on account 2 a line of 30
// with 4.8 of tax, a cancelled line of 99 and a payment of 34.8; table 13
// (1004) a line of 20.

#include "tests/tables/MesasDePrueba.h"
#include "tests/core/Shots.h"

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "tables/FrmTransferirMesa.h"
#include "tables/frmUnirMesas.h"

#include <QTest>

#include <functional>

class UnirMesas : public MesasDePrueba {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        lineasYPagos();
    }

    // These lines and payments alone: the demo's own are taken away first.
    static void lineasYPagos()
    {
        // Clearing the three tables first makes the totals asserted below depend only on the rows
        // inserted here.
        for (const char* tabla : {"ProductosXCuenta", "ImpuestosXCuenta", "Pago"})
            ejecutar(QString("DELETE FROM ") + tabla);
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Precio_Neto, ID_Tipo_Anulacion) VALUES (1, 1001, 1, 1, 10, 100, NULL), (2, 1002, 2, 1, 11, 50, NULL), "
                 "(3, 1002, 2, 2, 12, 30, NULL), (4, 1002, 2, 2, 14, 99, 1), (5, 1004, 1, 1, 13, 20, NULL)");
        ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (3, 4.8)");
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago) VALUES "
                 "(1001, 1, 1, 2, 50), (1002, 2, 2, 3, 34.8)");
    }

    // The join screen as "Unir mesas" shows it to `empleado`.
    static frmUnirMesas& unirDe(qint16 empleado)
    {
        // The employee is set before the screen is fetched and shown, so the list is filled for
        // that employee.
        kalvo.MnIDEmpleado = empleado;
        frmUnirMesas& pantalla = forms::get<frmUnirMesas>();
        pantalla.mostrar();
        return pantalla;
    }

    // Selects the rows of these table numbers, in this order.
    static void seleccionar(frmUnirMesas& pantalla, const QStringList& mesas)
    {
        // Cleared first so that a selection left over from an earlier call does not add rows to
        // this one.
        pantalla.sprMesas->clearSelection();
        for (const QString& mesa : mesas) {
            // Column 3 holds the table number; row 0 is the heading, so a found row is at least 1.
            const int row = pantalla.sprMesas->searchCol(3, mesa);
            ASSERT_GT(row, 0) << mesa.toStdString();
            // Rows are added in the order given; unir relies on this to make the first table the
            // target.
            pantalla.sprMesas->addSelection(GridBlock::rows(row, row));
        }
    }

    // Ana joins these tables, the first the target: "Aceptar" on the join
    // screen, then `pasos` on the table dialog it shows.
    static void unir(const QStringList& mesas, const std::function<void(FrmTransferirMesa&)>& pasos)
    {
        frmUnirMesas& pantalla = unirDe(1);
        seleccionar(pantalla, mesas);
        pantalla.cmdAceptar->click();
        // The click returns with the table dialog already shown, so `pasos` runs on it directly
        // rather than through a queued modal answer.
        FrmTransferirMesa* dialogo = forms::loaded<FrmTransferirMesa>();
        ASSERT_NE(dialogo, nullptr);
        ASSERT_TRUE(dialogo->isVisible());
        pasos(*dialogo);
    }

    // Types a number in place of the one proposed, chooses the option and
    // presses "Aceptar", accepting `mensajes` message boxes; gives their texts.
    static QStringList aceptar(FrmTransferirMesa& dialogo, const QString& numero, int mensajes = 0,
                               const char* opcion = "OptNormal")
    {
        // The option is chosen before the number is typed; "=" leaves the number the dialog
        // proposed.
        dialogo.findChild<QPushButton*>(opcion)->click();
        if (numero != "=")
            dialogo.txtMesa->setText(numero);
        return mensajesAceptados(mensajes, [&dialogo] { dialogo.cmdAceptar->click(); });
    }

    static QStringList pedidos()
    {
        // A snapshot of every order, account, line and payment, each sorted, so two calls can be
        // compared to show that nothing moved.
        return filas("SELECT * FROM Comanda ORDER BY ID_Comanda") + filas("SELECT * FROM Cuenta ORDER BY ID_Comanda, Num_Cuenta")
               + filas("SELECT * FROM ProductosXCuenta ORDER BY 1") + filas("SELECT * FROM Pago ORDER BY 1, 3, 5");
    }
};

// Table 13 (order 1004) is selected first and is the target; 5 and 8 are merged into it and
// closed.
TEST_F(UnirMesas, JoinsTheOrdersIntoTheFirstSelectedWhichKeepsItsNumber)
{
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");  // held by the joiner herself
    // Order 1002's second account is marked paid, while 1001's stays unpaid.
    ejecutar("UPDATE Cuenta SET Pagada=1 WHERE ID_Comanda=1002 AND Num_Cuenta=2");
    // MsMesa is set before the join and checked after it, to show the join leaves it alone.
    kalvo.MsMesa = "7";
    const QDateTime desde = ahora();
    unir({"13", "5", "8"}, [](FrmTransferirMesa& dialogo) {
        EXPECT_EQ(dialogo.txtMesa->text(), "13") << "the first selected table's number";
        EXPECT_TRUE(aceptar(dialogo, "=").isEmpty());
        EXPECT_FALSE(dialogo.isVisible());
    });
    const QDateTime hasta = ahora();

    // Both sources are closed, and the target keeps its own number 13 and type B.
    EXPECT_EQ(filas("SELECT ID_Comanda, Num_Mesa, Tipo, Abierta FROM Comanda WHERE ID_Comanda IN (1001,1002,1004) "
                    "ORDER BY ID_Comanda"),
              (QStringList{"1001\t5\tN\tfalse", "1002\t8\tN\tfalse", "1004\t13\tB\ttrue"}));
    for (const char* fuente : {"1001", "1002"}) {
        const QDateTime cierre = ObtenerCampo("Fecha_Cierre", "Comanda", QString("ID_Comanda=") + fuente).toDateTime();
        EXPECT_TRUE(desde <= cierre && cierre <= hasta) << fuente;
    }
    // At least two audit lines record Fecha_Cierre being set with getdate().
    EXPECT_TRUE(bitacora().filter("Fecha_Cierre = getdate()").size() >= 2) << "closed on the server's clock";
    // The sources' accounts emptied and paid; the target's every account
    // totalled and, since a source was unpaid, unpaid.
    EXPECT_EQ(filas("SELECT ID_Comanda, Control, Num_Cuenta, Pagada, Num_Impresiones, Total FROM Cuenta "
                    "WHERE ID_Comanda IN (1001,1002,1004) ORDER BY ID_Comanda, Num_Cuenta"),
              (QStringList{"1001\t1\t1\ttrue\t0\t0", "1002\t2\t1\ttrue\t0\t0", "1002\t2\t2\ttrue\t0\t0",
                           "1004\t1\t1\tfalse\t0\t170", "1004\t1\t2\tfalse\t0\t34.8"}));
    // Every line, the cancelled one included, now sits on 1004 under the account number it had in
    // its source.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta FROM ProductosXCuenta ORDER BY 1"),
              (QStringList{"1\t1004\t1\t1", "2\t1004\t1\t1", "3\t1004\t1\t2", "4\t1004\t1\t2", "5\t1004\t1\t1"}));
    // Payments follow their account numbers: 1001's 50 to account 1, 1002's 34.8 to account 2.
    EXPECT_EQ(filas("SELECT ID_Comanda, Control, Num_Cuenta, Monto_Pago FROM Pago ORDER BY Monto_Pago"),
              (QStringList{"1004\t1\t2\t34.8", "1004\t1\t1\t50"}));
    EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 0) << "a join is not audited";
    EXPECT_EQ(kalvo.MsMesa, "7");

    frmUnirMesas* pantalla = forms::loaded<frmUnirMesas>();
    ASSERT_NE(pantalla, nullptr);
    // With 5 and 8 closed, the join list is filled again without them and nothing in it is
    // selected.
    EXPECT_EQ(ColumnaDeGrid(pantalla->sprMesas, 3), (QStringList{"2", "10", "12", "13", "14"})) << "the list read again";
    EXPECT_TRUE(pantalla->sprMesas->selectionBlocks().isEmpty());
    // The open-tables screen is also shown again, and its list shows the same five tables.
    frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    ASSERT_NE(mesas, nullptr);
    EXPECT_TRUE(mesas->isVisible());
    EXPECT_EQ(ColumnaDeGrid(mesas->sprMesas, 3), (QStringList{"2", "10", "12", "13", "14"}));
}

// Order 1002 is joined into 1001 under each case's paid flags.
TEST_F(UnirMesas, EachAccountKeepsItsPaidFlagAndAnyUnpaidOneUnpaysTheTarget)
{
    const struct {
        const char* caso;
        int destino, primera, segunda;  // Pagada of the target's account and of the source's two
        QStringList cuentas;            // the target's accounts and their Pagada after the join
    } casos[] = {
        {"source's first paid, second unpaid", 1, 1, 0, {"1\tfalse", "2\tfalse"}},
        {"source's first unpaid, second paid", 1, 0, 1, {"1\tfalse", "2\tfalse"}},
        {"source paid, target unpaid", 0, 1, 1, {"1\tfalse", "2\ttrue"}},
        {"all paid", 1, 1, 1, {"1\ttrue", "2\ttrue"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // Cases 1 and 2: one unpaid source account leaves both target accounts unpaid. Case 3:
        // only the target's own account is unpaid, so account 2, brought from the source, keeps
        // its paid flag.
        ejecutar(QString("UPDATE Cuenta SET Pagada=%1 WHERE ID_Comanda=1001").arg(caso.destino));
        ejecutar(QString("UPDATE Cuenta SET Pagada=%1 WHERE ID_Comanda=1002 AND Num_Cuenta=1").arg(caso.primera));
        ejecutar(QString("UPDATE Cuenta SET Pagada=%1 WHERE ID_Comanda=1002 AND Num_Cuenta=2").arg(caso.segunda));
        unir({"5", "8"}, [](FrmTransferirMesa& dialogo) { EXPECT_TRUE(aceptar(dialogo, "=").isEmpty()); });
        EXPECT_EQ(filas("SELECT Num_Cuenta, Pagada FROM Cuenta WHERE ID_Comanda=1001 ORDER BY Num_Cuenta"), caso.cuentas);
    }
}

// A free number or a selected order's number is given to the target. A number open on an
// unselected order, or an empty one for the dining room, is refused with a message. An empty one
// for the bar stores -1.
TEST_F(UnirMesas, TheNumberTypedIsCheckedAndGivenToTheTarget)
{
    const struct {
        const char* caso;
        QString numero;
        const char* opcion;
        QStringList mensajes;
        QString mesa;  // the target's number after; empty: nothing joined
    } casos[] = {
        {"a free number", "30", "OptNormal", {}, "30"},
        {"a selected order's number", "8", "OptNormal", {}, "8"},
        {"another open order's number", "12", "OptNormal", {"La Mesa 12 està abierta por Luis Gómez Ortiz"}, ""},
        {"no number for the dining room", "", "OptNormal", {"No se indico el número de mesa"}, ""},
        {"no number for the bar", "", "optBar", {}, "-1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        const QStringList antes = pedidos();
        unir({"5", "8"}, [&caso](FrmTransferirMesa& dialogo) {
            // The message count is passed so exactly that many boxes are accepted; none are
            // expected when the number is taken.
            EXPECT_EQ(aceptar(dialogo, caso.numero, static_cast<int>(caso.mensajes.size()), caso.opcion), caso.mensajes);
            // The dialog stays open only when the number was refused; the box is then emptied and
            // the case cancels by hand.
            EXPECT_EQ(dialogo.isVisible(), caso.mesa.isEmpty());
            if (caso.mesa.isEmpty()) {
                EXPECT_TRUE(dialogo.txtMesa->text().isEmpty());
                dialogo.cmdCancelar->click();
            }
        });
        if (caso.mesa.isEmpty()) {
            EXPECT_EQ(pedidos(), antes);
            // After a refusal nothing in the database moved, and the join list still holds all
            // seven open tables.
            EXPECT_EQ(forms::loaded<frmUnirMesas>()->sprMesas->maxRows(), 7);
        } else {
            EXPECT_EQ(filas("SELECT Num_Mesa, Tipo, Abierta FROM Comanda WHERE ID_Comanda=1001"),
                      QStringList{caso.mesa + "\tN\ttrue"});
            // When the number is taken, the source 1002 is closed as well.
            EXPECT_EQ(ObtenerCampo("Abierta", "Comanda", "ID_Comanda=1002"), QVariant(false));
        }
    }
}

// Each trigger fails a different step of a three-table join; every time, the orders must match the
// snapshot taken before the loop.
TEST_F(UnirMesas, AFailureHalfWayLeavesEveryOrderAsItWas)
{
    // The pairs of WHEN conditions aim the failure at one order, so the steps before it have
    // already run when it fires.
    const char* fallas[] = {
        "BEFORE INSERT ON Cuenta WHEN NEW.ID_Comanda = 1004",                         // copying an account
        "BEFORE UPDATE OF ID_Comanda ON ProductosXCuenta WHEN OLD.ID_Comanda = 1002",  // moving the lines
        "BEFORE UPDATE OF Abierta ON Comanda WHEN NEW.ID_Comanda = 1002",              // closing the last source
        "BEFORE UPDATE OF ID_Comanda ON Pago WHEN OLD.ID_Comanda = 1002",              // moving its payments
        "BEFORE UPDATE OF Total ON Cuenta WHEN NEW.ID_Comanda = 1004 AND NEW.Total > 0",  // totalling the target
    };
    const QStringList antes = pedidos();
    for (const char* falla : fallas) {
        SCOPED_TRACE(falla);
        fallarCuando(falla);
        unir({"13", "5", "8"}, [](FrmTransferirMesa& dialogo) {
            // Two boxes follow a failure: the database error, then the notice that the tables
            // could not be joined.
            const QStringList mensajes = aceptar(dialogo, "=", 2);
            ASSERT_EQ(mensajes.size(), 2);
            EXPECT_TRUE(mensajes[0].contains("Falla de prueba")) << mensajes[0].toStdString();
            EXPECT_EQ(mensajes[1], "No se pudieron unir las mesas");
            EXPECT_FALSE(dialogo.isVisible()) << "the tables are chosen again";
        });
        // The failure is lifted before the comparison and before the next case installs its own.
        fallarCuando("");
        EXPECT_EQ(pedidos(), antes);
        // The list is read again with all seven tables and no selection, ready to choose again.
        EXPECT_EQ(forms::loaded<frmUnirMesas>()->sprMesas->maxRows(), 7);
        EXPECT_TRUE(forms::loaded<frmUnirMesas>()->sprMesas->selectionBlocks().isEmpty());
    }
}

// One message refuses the whole join, whichever position the bad table holds; the first selected,
// the target, is checked as well.
TEST_F(UnirMesas, AChosenTableHeldByAnotherOrNoLongerOpenIsRefusedWholeTheFirstIncluded)
{
    const struct {
        const char* caso;
        QStringList mesas;
        // Run after the dialog is shown and before Aceptar, as another terminal would; an empty
        // entry means nothing happens meanwhile.
        const char* entretanto;  // another terminal, after the list was read
        QString mensaje;
    } casos[] = {
        {"a source held by Luis", {"5", "12"}, "", "Mesa en uso por Luis Gómez Ortiz"},
        {"the target held by Luis", {"12", "5"}, "", "Mesa en uso por Luis Gómez Ortiz"},
        {"a source taken meanwhile", {"5", "8", "13"}, "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1004",
         "Mesa en uso por Juan Pérez Soto"},
        {"a source paid meanwhile", {"5", "8"}, "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002",
         "La Mesa ya fue cerrada!"},
        {"a source closed at zero meanwhile", {"5", "13"}, "UPDATE Comanda SET Abierta=0 WHERE ID_Comanda=1004",
         "La Mesa ya fue cerrada!"},
        {"the target joined elsewhere meanwhile", {"8", "5"},
         "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002", "La Mesa ya fue cerrada!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // The lines and payments are laid again on each fresh branch, so every case joins the same
        // data.
        lineasYPagos();
        unir(caso.mesas, [&caso](FrmTransferirMesa& dialogo) {
            if (*caso.entretanto)
                ejecutar(caso.entretanto);
            // The snapshot is taken after the change from the other terminal, so only the join's
            // own effect is compared.
            const QStringList antes = pedidos();
            EXPECT_EQ(aceptar(dialogo, "=", 1), QStringList{caso.mensaje});
            EXPECT_EQ(pedidos(), antes) << "nothing moved";
            EXPECT_FALSE(dialogo.isVisible());
        });
        const frmUnirMesas* pantalla = forms::loaded<frmUnirMesas>();
        ASSERT_NE(pantalla, nullptr);
        EXPECT_TRUE(pantalla->sprMesas->selectionBlocks().isEmpty()) << "the list read again, nothing chosen";
        // The list is filled again from the view, so it reflects whatever the other terminal left
        // open or closed.
        EXPECT_EQ(pantalla->sprMesas->maxRows(), NumeroDeCampo("COUNT(*)", "Vw_MesasAbiertas", ""));
        // The screen is unloaded so the next case's unir starts from a newly loaded one.
        Unload(forms::loaded<frmUnirMesas>());
    }
}

// Juan (employee 2) lacks permission 42, so only his own tables appear; with Ana the list then
// holds all seven.
TEST_F(UnirMesas, TheJoinScreenListsTheTablesAndAsksForTwoOfThem)
{
    // Reset to "0" so that reading "1" at the end shows the table dialog's loading wrote it.
    Settings::write("Mandar_Bitacora", "0");
    frmUnirMesas& pantalla = unirDe(2);
    // The join screen logs its load under the open-tables screen's name.
    EXPECT_EQ(bitacora().count("frmMesasAbiertas.Load"), 1);
    EXPECT_EQ(pantalla.windowTitle(), "Mesas abiertas");
    EXPECT_EQ(pantalla.lblTitulo->text(), "SELECCIONAR MESA");
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 3), (QStringList{"5", "13"})) << "Juan's own, without permission 42";
    for (int col = 1; col <= pantalla.sprMesas->maxCols(); ++col)
        EXPECT_EQ(pantalla.sprMesas->isColHidden(col), col < 3 || col > 5) << col;
    EXPECT_NEAR(pantalla.sprMesas->rowHeight(1), pantalla.sprMesas->rowHeight(0) * kalvo.MnAltoPantalla / 9000, 15);
    saveShot(&pantalla, "frmUnirMesas");

    // Switching the employee and calling Llenar_Spread refills the same screen without showing it
    // again.
    kalvo.MnIDEmpleado = 1;
    pantalla.Llenar_Spread();
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 3), (QStringList{"2", "5", "8", "10", "12", "13", "14"}));
    // Neither no table nor a single table is enough: each gets the same message, and the table
    // dialog is not shown.
    for (const QStringList& mesas : {QStringList{}, QStringList{"8"}}) {
        seleccionar(pantalla, mesas);
        EXPECT_EQ(mensajesAceptados(1, [&pantalla] { pantalla.cmdAceptar->click(); }),
                  QStringList{"Seleccione las mesas que desea unir"});
        EXPECT_FALSE(forms::get<FrmTransferirMesa>().isVisible());
    }
    EXPECT_EQ(Settings::read("Mandar_Bitacora"), "1") << "the table dialog was loaded";

    // The selection gone while the dialog waits: it asks for one and cancels itself.
    seleccionar(pantalla, {"8", "14"});
    pantalla.cmdAceptar->click();
    FrmTransferirMesa& dialogo = forms::get<FrmTransferirMesa>();
    ASSERT_TRUE(dialogo.isVisible());
    // The selection is cleared after the dialog is shown, so the check happens when the dialog
    // accepts, not only when the join screen does.
    pantalla.sprMesas->clearSelection();
    dialogo.txtMesa->setText("30");
    EXPECT_EQ(mensajesAceptados(1, [&dialogo] { dialogo.cmdAceptar->click(); }),
              QStringList{"Seleccione una mesa para unir"});
    EXPECT_FALSE(dialogo.isVisible());
    // The cancelled dialog reports -1 as its table and answers true to Cancelado.
    EXPECT_EQ(dialogo.MnMesa, -1);
    EXPECT_TRUE(dialogo.Cancelado());
}

// At 1600 x 900 the headings (the view's column names) and the values read
// whole, and the list still fits the screen.
TEST_F(UnirMesas, HeadingsAndValuesReadWholeAt1600By900)
{
    // Ana's full list at the given size, measured directly without any button presses.
    frmUnirMesas& pantalla = unirDe(1);
    pantalla.resize(1600, 900);
    const Grid* lista = pantalla.sprMesas;
    EXPECT_EQ(lista->text(5, 0), "CantHuespedes");
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    // Widths are in twips: the table-number column must get at least 2400 and the guests column at
    // least 3300.
    EXPECT_GE(lista->colWidth(3), 2400);
    EXPECT_GE(lista->colWidth(5), 3300);
    // The three visible columns, converted to pixels, must not be wider than the list itself.
    EXPECT_LE(twips::toPixels(lista->colWidth(3) + lista->colWidth(4) + lista->colWidth(5)), lista->width());
}

TEST_F(UnirMesas, CancelarAndUtileriasGoBackToTheMenu)
{
    // A pointer to member lets one loop press each of the two buttons on a newly opened screen.
    for (QPushButton* frmUnirMesas::*boton : {&frmUnirMesas::cmdCancelar, &frmUnirMesas::cmdUtilierias}) {
        funciones_.clear();
        frmUnirMesas& pantalla = unirDe(1);
        (pantalla.*boton)->click();
        // funciones_ is cleared each pass, so a single "funciones" entry shows that the button
        // went back to the menu exactly once.
        EXPECT_EQ(funciones_, QStringList{"funciones"});
        EXPECT_EQ(forms::loaded<frmUnirMesas>(), nullptr);
    }
    // Each pass unloads the screen once, logged under the open-tables screen's name.
    EXPECT_EQ(bitacora().count("frmMesasAbiertas.Unload"), 2);
}

TEST_F(UnirMesas, PagingMovesOneRowAtATimeOnlyWhenTheListOverflows)
{
    // Forty more open orders for Ana, tables 100 to 139, make the list longer than it can show.
    for (int i = 0; i < 40; ++i)
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) VALUES (%1, 1, %2, 1)")
                     .arg(2000 + i)
                     .arg(100 + i));
    frmUnirMesas& pantalla = unirDe(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    Grid* grid = pantalla.sprMesas;
    QList<int> tras;
    for (QPushButton* boton : {pantalla.cmdArriba, pantalla.CmdAbajo, pantalla.CmdAbajo, pantalla.cmdArriba})
        tras << (boton->click(), grid->topRow());
    // Here paging moves one row at a time: down 1→2→3, up 3→2.
    EXPECT_EQ(tras, (QList<int>{1, 2, 3, 2}));

    // The extra orders are removed, the list is read again and placed back at row 1 before
    // pressing down.
    ejecutar("DELETE FROM Comanda WHERE ID_Comanda >= 2000");
    pantalla.Llenar_Spread();
    grid->setTopRow(1);
    pantalla.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), 1) << "five rows fit: down does nothing";
}

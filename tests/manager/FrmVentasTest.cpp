// "RESUMEN DE VENTAS" on the demo branch: the sales by category of one
// employee's orders of the work date, rounded and totalled, with his guests.
// Pedro (9) is a waiter of the tests with no permission; his one order of the
// work date (950) has 5 guests.

#include "tests/manager/ArticulosDePrueba.h"
#include "tests/testkit/estacion/Mensajes.h"

#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "manager/FrmFunciones.h"
#include "manager/FrmVentas.h"
#include "Spool.h"
#include "platform/Twips.h"

#include <QCoreApplication>

// Fixture for the sales-by-category report. Every test works on order 950 of waiter 9, which has 5
// guests on the work date.
class VentasPorEmpleado : public ArticulosDePrueba {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        // Waiter 9 is created here, so ventasDe(9) and the verification ticket can find him by ID.
        ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (9, 'PEDRO', 'Pedro')");
        // Order 950 takes its work date from the FECHA_TRABAJO parameter, so it always falls on
        // the day the report reads, whatever date the branch holds.
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, "
                 "fecha_trabajo) SELECT 950, 1, 40, 9, 0, 5, Valor_Cad FROM Parametros "
                 "WHERE Id_Parametro='FECHA_TRABAJO'");
    }

    // A line of order 950 in a category of its own: its net price, taxes and one modifier's price.
    static void venta(int numero, const QString& categoria, double neto, double impuesto, double modificador,
                      const QString& anulacion = "NULL")
    {
        // The category, product and line all share the ID 900+numero, so each call needs a
        // distinct numero. For example, numero 300 gives 1200.
        const QString id = NumeroSQL(900 + numero);
        ejecutar("INSERT INTO Categoria (ID_Categoria, Nombre_Categoria) VALUES (" + id + ", " + TextoSQL(categoria)
                 + ")");
        ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, ID_Categoria) VALUES (" + id + ", 'P', " + id
                 + ")");
        // anulacion is spliced into the SQL as is: the default "NULL" leaves the line active, and
        // any type ID such as "1" cancels it.
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Precio_Neto, ID_Tipo_Anulacion) VALUES (" + id + ", 950, 1, 1, " + id + ", " + NumeroSQL(neto)
                 + ", " + anulacion + ")");
        // A tax row (tax 1) is added only for a nonzero amount, so a zero tax leaves the line with
        // no tax row at all.
        if (impuesto != 0)
            ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) VALUES ("
                     + id + ", " + NumeroSQL(impuesto) + ", 1)");
        if (modificador != 0)
            ejecutar("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) VALUES ("
                     + id + ", 1, " + NumeroSQL(modificador) + ")");
    }

    // The report as an opener shows it for `empleado`, `firmado` signed in.
    static FrmVentas& ventasDe(qint16 empleado, qint16 firmado = 1)
    {
        // The signed-in employee is set before the report opens; the verification button's state
        // follows this employee, not the one shown.
        kalvo.MnIDEmpleado = firmado;
        FrmVentas::Empleado(empleado);
        return pantalla<FrmVentas>();
    }

    // Collects the shown texts of rows 1 to maxRows, skipping header row 0.
    static QStringList mostrados(const Grid* grid, int col)
    {
        QStringList textos;
        for (int row = 1; row <= grid->maxRows(); ++row)
            textos << grid->shownText(col, row);
        return textos;
    }
};

TEST_F(VentasPorEmpleado, RoundsEachCategoryAndTotalsTheRoundedAmountsThenTheGuests)
{
    // Four categories with one active line each, mixing taxes and modifiers. A fifth line is
    // cancelled and must not appear.
    venta(1, "Carnes", 10.95, 0, 0);
    venta(2, "Bebidas", 9.05, 1.00, 0);
    venta(3, "Postres", 10.00, 0, 0.25);
    venta(4, "Entradas", 8.90, 1.50, 0.50);
    venta(5, "Anulados", 50, 0, 0, "1");
    // Order 951 belongs to the same waiter but falls on another date, with 7 guests and a line of
    // 99 in Carnes. Its line and its guests must stay out of both Carnes and the guest total.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, fecha_trabajo) "
             "VALUES (951, 1, 41, 9, 0, 7, '01012020')");
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Precio_Neto) VALUES (960, 951, 1, 1, 901, 99)");

    FrmVentas& ventas = ventasDe(9);
    EXPECT_EQ(ventas.windowTitle(), "Resumen de ventas");
    EXPECT_EQ(ventas.lblTitulo->text(), "RESUMEN DE VENTAS");
    const Grid* grid = ventas.sprMesas;
    EXPECT_EQ(grid->objectName(), "sprDatos");
    EXPECT_EQ(grid->text(1, 0), "Categoria");
    EXPECT_EQ(grid->text(2, 0), "Total");
    QStringList categorias = ColumnaDeGrid(grid, 1).mid(0, 4);
    categorias.sort();
    EXPECT_EQ(categorias, (QStringList{"Bebidas", "Carnes", "Entradas", "Postres"})) << "no cancelled line";
    // Below the categories, the layout is a blank row 5, TOTAL: in row 6, a blank row 7 and the
    // guest line in row 8.
    EXPECT_EQ(ColumnaDeGrid(grid, 1).mid(4), (QStringList{"", "TOTAL:", "", "TOTAL HUESPEDES: "}));
    QStringList montos;
    // Rows are paired with their names and sorted, because the order of the categories is not what
    // this test checks.
    for (int row = 1; row <= 4; ++row)
        montos << grid->text(1, row) + "=" + grid->shownText(2, row);
    montos.sort();
    EXPECT_EQ(montos, (QStringList{"Bebidas=$10.00", "Carnes=$11.00", "Entradas=$10.90", "Postres=$10.25"}));
    EXPECT_EQ(grid->shownText(2, 6), "$42.15") << "the rounded amounts, not 42.10 as read";
    // The total is a sheet formula over column B rows 1 to 4, so it adds the amounts as shown in
    // the grid.
    EXPECT_EQ(grid->formula(2, 6), "SUM(B1:B4)");
    EXPECT_EQ(grid->text(2, 5), "");
    EXPECT_EQ(grid->text(2, 8), "5") << "the work date's guests only";
    EXPECT_EQ(grid->cellKind(2, 8), GridCellKind::Number);
    EXPECT_TRUE(grid->cellFont(1, 8).bold());
}

TEST_F(VentasPorEmpleado, WithoutSalesOrOrdersTheTotalsStillShow)
{
    // Waiter 9 keeps his 5 guests; employees 4 and 8 come from the branch's own data, with 3
    // guests and 0 guests.
    const struct {
        qint16 empleado;
        const char* huespedes;
    } casos[] = {{9, "5"}, {4, "3"}, {8, "0"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        // Deletes every line of the employee's orders but keeps the orders, so the guests still
        // count while no category row remains.
        ejecutar("DELETE FROM ProductosXCuenta WHERE ID_Comanda IN (SELECT ID_Comanda FROM Comanda "
                 "WHERE ID_Empleado=" + NumeroSQL(caso.empleado) + ")");
        FrmVentas& ventas = ventasDe(caso.empleado);
        // With no categories, the total sits in row 2 as 0 and the guest total in row 4.
        EXPECT_EQ(RenglonesDeGrid(ventas.sprMesas), (QStringList{"|", "TOTAL:|0", "|", QString("TOTAL HUESPEDES: |") + caso.huespedes}));
        EXPECT_EQ(ventas.sprMesas->shownText(2, 2), "$0.00");
        // Unloading the form lets the next case open a fresh report for its own employee.
        Unload(&ventas);
    }
}

TEST_F(VentasPorEmpleado, ThreeHundredCategoriesAreAllRoundedAndSummedToTheCent)
{
    // IDs 901 to 1200, each category named with three digits, such as C007.
    for (int numero = 1; numero <= 300; ++numero)
        venta(numero, QString("C%1").arg(numero, 3, 10, QChar('0')), 10.95, 0, 0);
    FrmVentas& ventas = ventasDe(9);
    // There are 300 category rows plus the four rows below them.
    ASSERT_EQ(ventas.sprMesas->maxRows(), 304);
    for (int row = 1; row <= 300; ++row)
        ASSERT_EQ(ventas.sprMesas->shownText(2, row), "$11.00") << row;
    // 300 rows at $11.00 each give $3,300.00, with a thousands separator.
    EXPECT_EQ(ventas.sprMesas->shownText(2, 302), "$3,300.00");
}

// The button follows the signed-in employee's permission 46; it prints the shown waiter's ticket.
TEST_F(VentasPorEmpleado, VerificacionFollowsTheSignedInEmployeeAndPrintsTheShownWaiters)
{
    // The ticket width is set before anything prints.
    kalvo.MnAnchoTicket = 32;
    venta(1, "Carnes", 100, 16, 0);
    const struct {
        qint16 firmado;
        bool habilitada;
    } casos[] = {{1, true}, {2, true}, {9, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.firmado);
        FrmVentas& ventas = ventasDe(9, caso.firmado);
        EXPECT_EQ(ventas.cmdVerificacion->isEnabled(), caso.habilitada);
        Unload(&ventas);
    }
    FrmVentas& ventas = ventasDe(9, 1);
    ventas.cmdVerificacion->click();
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    ASSERT_GT(trabajos[0].textos.size(), 1);
    // Signed in as 1, the second text of the ticket names Pedro, the waiter shown in the report.
    EXPECT_TRUE(trabajos[0].textos[1].contains("Pedro")) << trabajos[0].textos[1].toStdString();
}

TEST_F(VentasPorEmpleado, BecomingActiveAgainLeavesTheRowsAndTotals)
{
    venta(1, "Carnes", 10.95, 0, 0);
    FrmVentas& ventas = ventasDe(9);
    const QStringList antes = RenglonesDeGrid(ventas.sprMesas);
    QStringList textos;
    // Captures the text of the next message and answers it, so the report loses and then regains
    // activation with no user present.
    responderMensaje(textos);
    MostrarMensaje(QStringLiteral("Aviso"));
    ventas.hide();
    ventas.mostrar();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventas));
    EXPECT_EQ(textos, QStringList{"Aviso"});
    EXPECT_EQ(RenglonesDeGrid(ventas.sprMesas), antes);
    // One category plus four rows makes 5. More rows would mean that reactivation appended a
    // second copy.
    EXPECT_EQ(ventas.sprMesas->maxRows(), 5);
}

TEST_F(VentasPorEmpleado, PagingMovesOneRowWithinTheList)
{
    // 60 categories give 64 rows, enough that the grid must scroll.
    for (int numero = 1; numero <= 60; ++numero)
        venta(numero, QString("C%1").arg(numero, 2, 10, QChar('0')), 10, 0, 0);
    FrmVentas& ventas = ventasDe(9);
    Grid* grid = ventas.sprMesas;
    // Up at the top leaves the grid at row 1. Each arrow click moves the top row by exactly one.
    ventas.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1) << "never above the first row";
    ventas.CmdAbajo->click();
    ventas.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), 3);
    ventas.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 2);
    Unload(&ventas);

    ejecutar("DELETE FROM ProductosXCuenta WHERE ID_ProductosXCuenta > 902");
    FrmVentas& corta = ventasDe(9);
    corta.CmdAbajo->click();
    EXPECT_EQ(corta.sprMesas->topRow(), 1) << "every row fits";
}

TEST_F(VentasPorEmpleado, TheWaysOutUnloadTheReport)
{
    FrmVentas& ventas = ventasDe(9);
    // The utilities button opens the menu and unloads the report.
    ventas.cmdUtilierias->click();
    EXPECT_EQ(funciones_, QStringList{"funciones"});
    EXPECT_EQ(forms::loaded<FrmVentas>(), nullptr);
}

// The menu's "Resumen de Ventas" shows the signed-in employee's own sales.
TEST_F(VentasPorEmpleado, TheMenuShowsTheSignedInEmployeesSales)
{
    venta(1, "Carnes", 10, 0, 0);
    // Order 950 moves to employee 3, the one who signs in next. Pointing the report at 9
    // beforehand shows that the menu replaces him with the signed-in employee.
    ejecutar("UPDATE Comanda SET ID_Empleado=3 WHERE ID_Comanda=950");
    FrmVentas::Empleado(9);
    kalvo.MnIDEmpleado = 3;
    FrmFunciones& menu = forms::get<FrmFunciones>();
    menu.mostrar();
    ASSERT_TRUE(menu.CmdResumenVentas->isEnabled());
    menu.CmdResumenVentas->click();
    // The menu unloads itself as it opens the report.
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmVentas* ventas = forms::loaded<FrmVentas>();
    ASSERT_NE(ventas, nullptr);
    EXPECT_TRUE(ventas->isVisible());
    EXPECT_TRUE(ColumnaDeGrid(ventas->sprMesas, 1).contains("Carnes"));
}

// At 1600 x 900: the button bar 100 above the foot, the scroll strip 100 from
// the right edge, and every category and amount whole.
TEST_F(VentasPorEmpleado, TheBarAndTheStripStandWhereTheLayoutPutsThemAndTheTextsReadWhole)
{
    FrmVentas& ventas = ventasDe(2);
    // processEvents lets the resize reach the layout before any geometry is read.
    ventas.resize(1600, 900);
    QCoreApplication::processEvents();
    // twips::toPixels(100) is the margin. The bar's bottom pixel, and likewise the strip's right
    // pixel, sit that far inside the window.
    EXPECT_EQ(ventas.FraBotones->geometry().bottom(), ventas.height() - 1 - twips::toPixels(100));
    EXPECT_EQ(ventas.FraScroll->geometry().right(), ventas.width() - 1 - twips::toPixels(100));
    EXPECT_EQ(ventas.cmdArriba->x(), ventas.FraScroll->x());
    // The grid takes the window width minus the strip and 200 twips of margins.
    EXPECT_EQ(ventas.sprMesas->width(), ventas.width() - ventas.FraScroll->width() - twips::toPixels(200));
    // No cell of the grid is clipped.
    EXPECT_EQ(CeldasCortadas(ventas.sprMesas), QStringList{});
}

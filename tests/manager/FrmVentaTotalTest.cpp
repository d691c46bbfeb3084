// "REPORTE DE VENTAS" on the demo branch. Every demo order is moved off the
// work date, which becomes 31/01/2025; each test writes the day it reads.

#include "tests/manager/ArticulosDePrueba.h"
#include "tests/testkit/estacion/Mensajes.h"

#include "core/Literales.h"
#include "manager/FrmVentaTotal.h"
#include "manager/VentaTotal.h"
#include "Spool.h"
#include "platform/Twips.h"
#include "TextosDeGrid.h"
#include "tests/core/Shots.h"

#include <QCoreApplication>
#include <QEvent>

class VentaTotal : public ArticulosDePrueba {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        // Every order's date moves to '01012000' before the work date changes, so no demo order
        // can share the new day.
        ejecutar("UPDATE Comanda SET fecha_trabajo='01012000'");
        // The work date is stored as day, month and year digits; orden writes the same text so its
        // orders match.
        ejecutar("UPDATE Parametros SET Valor_Cad='31012025' WHERE Id_Parametro='FECHA_TRABAJO'");
    }

    // An order of the work date with its guests.
    static void orden(int comanda, int huespedes)
    {
        // Orders go to table 40 and employee 1, closed (Abierta 0), with the work date written
        // literally rather than read from the parameter.
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, fecha_trabajo) "
                 "VALUES (" + NumeroSQL(comanda) + ", 1, 40, 1, 0, " + NumeroSQL(huespedes) + ", '31012025')");
    }

    // A line of order 950 in the category `categoria`, with its tax.
    static void venta(int numero, int categoria, double neto, double impuesto)
    {
        const QString id = NumeroSQL(900 + numero);
        ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, ID_Categoria) VALUES (" + id + ", 'P', "
                 + NumeroSQL(categoria) + ")");
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Precio_Neto) VALUES (" + id + ", 950, 1, 1, " + id + ", " + NumeroSQL(neto) + ")");
        ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) VALUES ("
                 + id + ", " + NumeroSQL(impuesto) + ", 1)");
    }

    static void pago(int tipo, double monto, double propina)
    {
        // Every payment goes to account 1 of order 950 by employee 1; tipo is the payment type id
        // and propina the tip.
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
                 "VALUES (950, 1, 1, 1, " + NumeroSQL(monto) + ", " + NumeroSQL(tipo) + ", " + NumeroSQL(propina) + ")");
    }

    // The row whose column 1 is `etiqueta`, its column 2 as shown.
    static QString mostrado(const Grid* grid, const QString& etiqueta)
    {
        const int renglon = grid->searchCol(1, etiqueta);
        return renglon < 0 ? QStringLiteral("<none>") : grid->shownText(2, renglon);
    }
};

TEST_F(VentaTotal, WithoutGuestsOrCoversTheSalesTotalsComeFirstAndEmptySectionsTotalZero)
{
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    EXPECT_EQ(reporte.windowTitle(), "Resumen de ventas");
    EXPECT_EQ(reporte.lblTitulo->text(), "REPORTE DE VENTAS");
    const Grid* grid = reporte.sprDatos;
    EXPECT_EQ(grid->text(1, 0), "Resumen de Ventas");
    // With no guests or covers the list opens with the sales totals, each label followed by a
    // blank row.
    EXPECT_EQ(ColumnaDeGrid(grid, 1).mid(0, 12),
              (QStringList{"           Resumen Ventas", "", "TOTAL VENTAS", "", "TOTAL IMPUESTO", "",
                           "TOTAL DE TARJETAS", "", "TOTAL DE PROPINAS", "", "BALANCE DE EFECTIVO", ""}));
    // Title 13 (a button), heading 14, total 15: the range is the heading alone.
    EXPECT_EQ(grid->buttonText(1, 13), "Ventas Netas ");
    EXPECT_EQ(grid->text(1, 14), "                     CATEGORIAS       ");
    EXPECT_EQ(grid->text(2, 14), "      TOTAL");
    EXPECT_EQ(grid->text(1, 15), "                                   TOTAL:");
    EXPECT_EQ(grid->formula(2, 15), "SUM(B14:B14)");
    EXPECT_EQ(grid->shownText(2, 15), "$0.00");
    const QStringList titulos = {"Ventas Netas ", "Ventas", "Total Pagos", "Cortesias"};
    for (int seccion = 0; seccion < 4; ++seccion) {
        // Each empty section takes four rows: title, heading, total and a gap. So section k's
        // title is at 13 + 4k and its total sums just its heading row. The fourth section,
        // Cortesias, has title 25 and SUM(B26:B26) at row 27, the last row.
        const int titulo = 13 + 4 * seccion;
        EXPECT_EQ(grid->buttonText(1, titulo), titulos[seccion]);
        EXPECT_EQ(grid->formula(2, titulo + 2), QString("SUM(B%1:B%1)").arg(titulo + 1));
    }
    EXPECT_EQ(grid->maxRows(), 27);
    for (const char* total : {"TOTAL VENTAS", "TOTAL IMPUESTO", "TOTAL DE TARJETAS", "BALANCE DE EFECTIVO"})
        EXPECT_EQ(mostrado(grid, total), "$0.00") << total;
}

TEST_F(VentaTotal, GuestsCoversAndThreeCategoriesPlaceTheNetSalesOnRow17)
{
    // Guests 4 + 3 = 7 give TOTAL CLIENTES, which together with TOTAL CUBIERTOS moves the sections
    // down four rows, from title 13 to 17.
    orden(950, 4);
    orden(951, 3);
    // Net 100.10 + 50.05 + 1000 + 0.01 = 1,150.16 and tax 16.02 + 8.01 + 160 + 0 = 184.03, so
    // sales are 1,334.19.
    venta(1, 1, 100.10, 16.02);
    venta(2, 2, 50.05, 8.01);
    venta(3, 3, 1000, 160);
    venta(4, 3, 0.01, 0);
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    const Grid* grid = reporte.sprDatos;

    EXPECT_EQ(grid->text(1, 3), "TOTAL CLIENTES");
    EXPECT_EQ(grid->text(2, 3), "7");
    EXPECT_EQ(grid->cellKind(2, 3), GridCellKind::Number);
    EXPECT_EQ(grid->text(1, 5), "TOTAL CUBIERTOS");
    EXPECT_EQ(grid->text(2, 5), "2");
    EXPECT_EQ(mostrado(grid, "TOTAL VENTAS"), "$1,334.19");
    EXPECT_EQ(mostrado(grid, "TOTAL IMPUESTO"), "$184.03");

    EXPECT_EQ(grid->buttonText(1, 17), "Ventas Netas ");
    EXPECT_EQ(grid->cellKind(1, 17), GridCellKind::Button);
    EXPECT_EQ(grid->text(1, 18), "                     CATEGORIAS       ");
    EXPECT_EQ(grid->cellKind(2, 18), GridCellKind::Text);
    EXPECT_TRUE(grid->cellFont(2, 18).bold());
    QStringList netas;
    for (int renglon = 19; renglon <= 21; ++renglon)
        netas << grid->text(1, renglon) + "=" + grid->shownText(2, renglon);
    // Rows are sorted before comparing so the check does not depend on the grid's category order.
    // Category 3's two lines merge into 1,000.01.
    netas.sort();
    EXPECT_EQ(netas, (QStringList{"Alimentos=$100.10", "Bebidas=$50.05", "Entradas y postres=$1,000.01"}));
    EXPECT_EQ(grid->text(1, 22), "                                   TOTAL:");
    EXPECT_TRUE(grid->cellFont(1, 22).bold());
    // The range starts at the text heading, row 18, and ends at the last category row, 21, so only
    // the three amounts add up.
    EXPECT_EQ(grid->formula(2, 22), "SUM(B18:B21)");
    EXPECT_EQ(grid->shownText(2, 22), "$1,150.16");
    // "Ventas": the same categories with their taxes, its sum to the cent.
    EXPECT_EQ(grid->buttonText(1, 24), "Ventas");
    // The Ventas range, 25 to 28, holds its heading and the three categories with their taxes.
    EXPECT_EQ(grid->formula(2, 29), "SUM(B25:B28)");
    EXPECT_EQ(grid->shownText(2, 29), "$1,334.19");

    // Row 1 and the date cells: the month, day and year digits, shown as a date.
    EXPECT_EQ(grid->cellFont(1, 1).pointSize(), 18);
    EXPECT_TRUE(grid->cellFont(1, 1).bold());
    EXPECT_EQ(grid->backColor(1, 1), QColor(224, 224, 224));
    EXPECT_EQ(grid->foreColor(1, 1), QColor(Qt::black));
    EXPECT_FALSE(grid->cellFont(1, 3).pointSize() == 18);
    // Rows 1, 17 and 24 hold the work date stored month first, as FechaDeCeldas gives it, and
    // displayed day first.
    for (int renglon : {1, 17, 24}) {
        EXPECT_EQ(grid->cellKind(2, renglon), GridCellKind::Date);
        EXPECT_EQ(grid->text(2, renglon), "01312025");
        EXPECT_EQ(grid->shownText(2, renglon), "31/01/2025");
    }
}

// An open order 950 of the work date: a steak of 100 + 16 with modifiers of
// 18 and 22 that hold 2.48 and 3.03 of tax, a soda of 50 + 8 given a
// "DESCUENTO" of 99,999. What came off is the soda's 58, and every figure
// of the report meets the account's total and the waiter's verification.
TEST_F(VentaTotal, TheSectionsReconcileWithTheAccountsWhenModifiersArePricedAndADiscountExceedsItsLine)
{
    // The order is open (Abierta 1) and has an account row, so its Total comes from the database
    // rather than the test.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, fecha_trabajo) "
             "VALUES (950, 1, 40, 1, 1, 2, '31012025')");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (950, 1, 1)");
    venta(1, 1, 100, 16);
    venta(2, 2, 50, 8);
    ejecutar("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
             "Impuesto_Modificador) VALUES (901, 7, 18, 2.48), (901, 8, 22, 3.03)");
    ejecutar("Ingresar_Cortesia 902,14,'',1,99999,0");
    // The figure the sections must meet: 100 + 16 + 18 + 22 + 50 + 8 − 58 = 156, the modifier
    // prices already holding their tax.
    const double cuentas = NumeroDeCampo("SUM(Total)", "Cuenta", "ID_Comanda=950");
    ASSERT_DOUBLE_EQ(cuentas, 156);

    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    const Grid* grid = reporte.sprDatos;
    const auto totalDe = [grid](const QString& titulo) {
        const int renglon = grid->searchCol(1, titulo);
        for (int total = renglon; total > 0 && total <= grid->maxRows(); ++total)
            if (grid->text(1, total) == "                                   TOTAL:")
                return grid->shownText(2, total);
        return QStringLiteral("<none>");
    };
    // Title rows are buttons: found by their heading below.
    EXPECT_EQ(totalDe("                     CATEGORIAS       "), "$184.49") << "Ventas Netas, modifiers' net in";
    // With tax, 116 + 58 + 18 + 22 = 214. The heading differs from the net section's only in its
    // leading spaces.
    EXPECT_EQ(totalDe("            CATEGORIAS       "), "$214.00") << "Ventas";
    EXPECT_EQ(mostrado(grid, "TOTAL VENTAS"), "$214.00");
    // Tax is 16 + 8 + 2.48 + 3.03 = 29.51.
    EXPECT_EQ(mostrado(grid, "TOTAL IMPUESTO"), "$29.51") << "184.49 + 29.51 = 214";
    EXPECT_EQ(totalDe("            CORTESIA       "), "$58.00") << "214 - 58 = 156, the account";
    // The row under the courtesy heading names the discount applied.
    EXPECT_EQ(grid->text(1, grid->searchCol(1, "            CORTESIA       ") + 1), "DESCUENTO");

    const auto filas = MoConexion().query("SELECT Precio, Impuestos, Total FROM Vw_Total_Ventas");
    // One row per account line. Price plus tax must equal the total to the cent, compared as
    // Currency rather than as doubles.
    ASSERT_EQ(filas->recordCount(), 2);
    for (const auto& fila : filas->rows())
        EXPECT_EQ(Currency::fromDouble(fila[0].toDouble()) + Currency::fromDouble(fila[1].toDouble()),
                  Currency::fromDouble(fila[2].toDouble()));
    EXPECT_NEAR(NumeroDeCampo("SUM(Venta_neta)", "Vw_ControlPropina", "Fecha_Trabajo='31012025'"), 184.49 - 58, 1e-9)
        << "the waiter's net sales: the report's less what came off";
    EXPECT_NEAR(NumeroDeCampo("SUM(Precio+Impuestos+Modificadores)", "Vw_Resumen_Ventas", "ID_Empleado=1"), 214, 1e-9)
        << "the sales per employee";
}

TEST_F(VentaTotal, CardTotalsAddTheirTipsAndCashIsLessTheCardTips)
{
    // Card types 2 and 5 add their tips: 60 + 6 + 40 + 4 = 110, with tips 10. The cash balance is
    // the other payments, 200 + 100, less those 10 of card tips, 290.
    const struct {
        const char* caso;
        std::vector<std::array<double, 3>> pagos;  // type, amount, tip
        const char* tarjetas;
        const char* propinas;
        const char* efectivo;
    } casos[] = {
        {"cards and cash", {{2, 60, 6}, {5, 40, 4}, {1, 200, 0}, {4, 100, 0}}, "$110.00", "$10.00", "$290.00"},
        {"no cards", {{1, 300, 0}}, "$0.00", "$0.00", "$300.00"},
        {"nothing paid", {}, "$0.00", "$0.00", "$0.00"},
    };
    orden(950, 2);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from no payments, so earlier cases cannot add to its totals.
        ejecutar("DELETE FROM Pago");
        for (const auto& p : caso.pagos)
            pago(static_cast<int>(p[0]), p[1], p[2]);
        FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
        const Grid* grid = reporte.sprDatos;
        EXPECT_EQ(mostrado(grid, "TOTAL DE TARJETAS"), caso.tarjetas);
        EXPECT_EQ(mostrado(grid, "TOTAL DE PROPINAS"), caso.propinas);
        EXPECT_EQ(mostrado(grid, "BALANCE DE EFECTIVO"), caso.efectivo);
        // Unloaded each round so the next pantalla call builds the report afresh with the new
        // payments.
        Unload(&reporte);
    }
    ejecutar("DELETE FROM Pago");
    pago(2, 100, 10);
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    const Grid* grid = reporte.sprDatos;
    // A card payment of 100 with a tip of 10 shows under the payment-type heading as one Tarjeta
    // row of 110, followed by the section total.
    const int encabezado = grid->searchCol(1, "            TIPO PAGO       ");
    ASSERT_GT(encabezado, 0);
    EXPECT_EQ(grid->text(2, encabezado), "                      MONTO");
    EXPECT_EQ(grid->text(1, encabezado + 1), "Tarjeta");
    EXPECT_EQ(grid->shownText(2, encabezado + 1), "$110.00");
    EXPECT_EQ(grid->shownText(2, encabezado + 2), "$110.00");
}

TEST_F(VentaTotal, BecomingActiveAgainRebuildsTheSameGridWithFreshFigures)
{
    orden(950, 2);
    venta(1, 1, 10, 1.6);
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    const QStringList antes = RenglonesDeGrid(reporte.sprDatos);
    // Sends a deactivate then an activate event, as when the window comes to the front again.
    const auto alFrente = [&reporte] {
        QEvent desactivar(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&reporte, &desactivar);
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&reporte, &activar);
    };
    alFrente();
    // Rebuilding must replace the rows rather than append a second copy.
    EXPECT_EQ(RenglonesDeGrid(reporte.sprDatos), antes) << "not doubled";
    // A second category adds 5 + 0.8: 11.60 + 5.80 = 17.40. It also adds one row to each of the
    // two category sections, hence two more rows.
    venta(2, 2, 5, 0.8);
    alFrente();
    EXPECT_EQ(mostrado(reporte.sprDatos, "TOTAL VENTAS"), "$17.40");
    EXPECT_EQ(reporte.sprDatos->maxRows(), antes.size() + 2);
}

TEST_F(VentaTotal, AMissingWorkDateOrAFailingViewLeavesEmptyCellsAndZeros)
{
    orden(950, 2);
    venta(1, 1, 10, 1.6);
    // Without the parameter the date cell is empty, the guests line does not appear and the sums
    // are zero, though order 950 is of 31012025.
    ejecutar("DELETE FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO'");
    {
        FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
        EXPECT_EQ(reporte.sprDatos->text(2, 1), "");
        EXPECT_EQ(mostrado(reporte.sprDatos, "TOTAL CLIENTES"), "<none>");
        EXPECT_EQ(mostrado(reporte.sprDatos, "TOTAL VENTAS"), "$0.00");
        Unload(&reporte);
    }
    ejecutar("INSERT INTO Parametros (Id_Parametro, Valor_Cad) VALUES ('FECHA_TRABAJO', '31012025')");
    // With the payments view dropped, the other sections still fill: 10 + 1.6 = 11.60. The payment
    // section holds only its heading, so its total sums that one row.
    ejecutar("DROP VIEW Vw_Total_Pagos");
    FrmVentaTotal* reporte = &pantalla<FrmVentaTotal>();
    EXPECT_EQ(mostrado(reporte->sprDatos, "TOTAL VENTAS"), "$11.60");
    EXPECT_EQ(mostrado(reporte->sprDatos, "TOTAL DE TARJETAS"), "$0.00");
    const int encabezado = reporte->sprDatos->searchCol(1, "            TIPO PAGO       ");
    EXPECT_EQ(reporte->sprDatos->formula(2, encabezado + 1), QString("SUM(B%1:B%1)").arg(encabezado));
}

TEST_F(VentaTotal, PrintsFromTheFirstRowWithTheDateAsShown)
{
    // A 40-column ticket, wide enough to hold the labels checked below.
    kalvo.MnAnchoTicket = 40;
    orden(950, 2);
    venta(1, 1, 10, 1.6);
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    reporte.cmdImprimir->click();
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    // The single print job's texts are joined so the whole ticket can be searched.
    const QString ticket = trabajos[0].textos.join('\n');
    EXPECT_TRUE(ticket.contains("31/01/2025")) << ticket.toStdString();
    EXPECT_FALSE(ticket.contains("Resumen de Ventas")) << "no column headings";
    EXPECT_TRUE(ticket.contains("TOTAL VENTAS")) << ticket.toStdString();
}

TEST_F(VentaTotal, PagingStaysWithinTheRows)
{
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    // 200 pixels high, so only some of the 27 rows of this report show and paging is possible.
    reporte.resize(reporte.width(), 200);
    Grid* grid = reporte.sprDatos;
    reporte.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
    reporte.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), 2);
    reporte.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
    // Forty presses are more than the 27 rows need, so the stop is reached whatever the view
    // holds.
    for (int vez = 0; vez < 40; ++vez)
        reporte.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), grid->maxRows() - grid->rowsInView() + 1) << "stops once the last row shows whole";
}

TEST(FechaDeCeldas, GivesTheMonthDayAndYearDigits)
{
    // Swaps the first two digit pairs, 31012025 to 01312025. Shorter input swaps what is there,
    // 3101 to 0131, and empty stays empty.
    EXPECT_EQ(FechaDeCeldas("31012025"), "01312025");
    EXPECT_EQ(FechaDeCeldas(""), "");
    EXPECT_EQ(FechaDeCeldas("3101"), "0131");
}

// The demo branch's work day as it stands: every category, payment and
// courtesy of the demo listed.
class VentaTotalDemo : public ArticulosDePrueba {};

TEST_F(VentaTotalDemo, EveryLabelAndAmountReadsWholeAt1600By900)
{
    // This fixture keeps the base data's orders and work date as they are.
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    reporte.resize(1600, 900);
    QCoreApplication::processEvents();
    const Grid* grid = reporte.sprDatos;
    ASSERT_GT(grid->searchCol(1, "BALANCE DE EFECTIVO"), 0);
    ASSERT_GT(grid->maxRows(), 30) << "the demo's sections are not empty";
    EXPECT_EQ(CeldasCortadas(grid), QStringList{});
    EXPECT_LE(grid->colWidth(1) + grid->colWidth(2), 15 * grid->width()) << "both columns within the grid";
    // The button strip must end 100 twips above the form's bottom edge.
    EXPECT_EQ(reporte.FraBotones->geometry().bottom(), reporte.height() - 1 - twips::toPixels(100));
    saveShot(&reporte, "FrmVentaTotal-1600x900");
}

// No printed line longer than the ticket, each label and total printed whole.
TEST_F(VentaTotalDemo, ThePrintedReportFitsTicketsOf32And40)
{
    FrmVentaTotal& reporte = pantalla<FrmVentaTotal>();
    // Both widths print from the same loaded form; each round checks the newest job.
    for (const qint16 ancho : {qint16(32), qint16(40)}) {
        SCOPED_TRACE(ancho);
        kalvo.MnAnchoTicket = ancho;
        reporte.cmdImprimir->click();
        const QList<TrabajoImpreso> trabajos = trabajosImpresos();
        ASSERT_FALSE(trabajos.isEmpty());
        const QStringList lineas = LineasImpresas(trabajos.last().textos);
        for (const QString& linea : lineas)
            EXPECT_LE(linea.size(), ancho) << linea.toStdString();
        // Lines are joined and whitespace collapsed, so a label split over two lines still counts
        // as printed whole.
        const QString todo = lineas.join(' ').simplified();
        for (const char* etiqueta : {"BALANCE DE EFECTIVO", "TOTAL DE TARJETAS", "TOTAL:", "Ventas Netas"})
            EXPECT_TRUE(todo.contains(etiqueta)) << etiqueta;
    }
}

// "HUESPEDES POR EMPLEADO" on the demo branch, its orders replaced by the
// test's own: one order of the work date per employee of the test, whose
// names sort apart from their numbers.

#include "tests/manager/ArticulosDePrueba.h"

#include "core/Literales.h"
#include "manager/FrmFunciones.h"
#include "manager/FrmRepHuespedes.h"
#include "platform/Twips.h"

#include <QCoreApplication>

class RepHuespedes : public ArticulosDePrueba {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        // Cleared after the base SetUp so the report counts only the orders each test writes. The
        // base data's own orders would otherwise add rows and guests.
        ejecutar("DELETE FROM Comanda");
    }

    // An order of `empleado` on the work date (or another) with its guests.
    static void comanda(int folio, int empleado, int huespedes, bool delDia = true)
    {
        // The INSERT … SELECT takes the work date from the FECHA_TRABAJO parameter row, so the
        // order matches the report's day. With delDia false it gets the fixed '01012020' instead
        // and should drop out of the report. If the parameter row is missing, nothing is inserted.
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, "
                 "fecha_trabajo) SELECT " + NumeroSQL(folio) + ", 1, 1, " + NumeroSQL(empleado) + ", 0, "
                 + NumeroSQL(huespedes) + ", " + (delDia ? QString("Valor_Cad") : QString("'01012020'"))
                 + " FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO'");
    }

    // Employees 101 onwards, named in the reverse order of their numbers.
    static void empleados(int cuantos)
    {
        // Employee 101 is named Mesero 99, 102 Mesero 98, and so on, so sorting by name reverses
        // the number order. Each gets one work-date order with as many guests as its position:
        // employee 103 gets order 2003 with 3 guests.
        for (int numero = 1; numero <= cuantos; ++numero) {
            ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, "
                     "Apellido_Materno) VALUES (" + NumeroSQL(100 + numero) + ", 'U', "
                     + TextoSQL(QString("Mesero %1").arg(100 - numero)) + ", 'Uno', NULL)");
            comanda(2000 + numero, 100 + numero, numero);
        }
    }
};

TEST_F(RepHuespedes, ListsEachEmployeesTablesAndGuestsOfTheWorkDateSortedByName)
{
    empleados(3);
    // Employee 103 ends with two work-date orders, 3 + 4 = 7 guests, hence "Mesero 97 Uno |2|7".
    // The 9-guest order of another date must not count.
    comanda(2100, 103, 4);
    comanda(2101, 103, 9, false);
    // Employee 2 is not one the test inserts; its order is expected as the first row, "Juan Pérez
    // Soto|1|2".
    comanda(2102, 2, 2);
    FrmRepHuespedes& reporte = pantalla<FrmRepHuespedes>();
    EXPECT_EQ(reporte.windowTitle(), "Reporte de Huespedes");
    EXPECT_EQ(reporte.lblTitulo->text(), "HUESPEDES POR EMPLEADO");
    // Each row is name, tables and guests joined by '|'. The NULL second surname leaves a trailing
    // space after "Uno".
    EXPECT_EQ(RenglonesDeGrid(reporte.sprEmpleados),
              (QStringList{"Juan Pérez Soto|1|2", "Mesero 97 Uno |2|7", "Mesero 98 Uno |1|2", "Mesero 99 Uno |1|1"}));
}

TEST_F(RepHuespedes, DownStopsOnceTheLastRowShowsAndUpStopsAtTheFirst)
{
    empleados(20);
    FrmRepHuespedes& reporte = pantalla<FrmRepHuespedes>();
    Grid* grid = reporte.sprEmpleados;
    ASSERT_EQ(grid->maxRows(), 20);
    // Sized to exactly ten rows of row 0's height (kept in twips, converted to pixels), so the
    // scroll stops can be counted.
    grid->resize(grid->width(), twips::toPixels(10 * grid->rowHeight(0)));
    ASSERT_EQ(twips::fromPixels(grid->height()) / grid->rowHeight(0), 10);
    // Up at the top must leave the top row at 1 rather than go below it.
    reporte.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
    // Fifteen presses are more than the stop needs. The top row must halt where row 20 is the last
    // one whole in view, not keep scrolling.
    for (int vez = 1; vez <= 15; ++vez)
        reporte.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), 16) << "rows half as high again as the header's: 16 to 20 show";
    EXPECT_FALSE(grid->rowsBelowView()) << "the last whole";
    // One press up moves back a single row, from 16 to 15.
    reporte.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 15);
}

TEST_F(RepHuespedes, AnEmptyListStaysAndEachWayOutUnloadsTheReport)
{
    FrmRepHuespedes& reporte = pantalla<FrmRepHuespedes>();
    // With no orders the grid has zero rows, and down must not move the top row past 1.
    EXPECT_EQ(reporte.sprEmpleados->maxRows(), 0);
    reporte.CmdAbajo->click();
    EXPECT_EQ(reporte.sprEmpleados->topRow(), 1);
    // The utilities button is expected to record one "funciones" call in the fixture's log and
    // unload the report.
    reporte.cmdUtilierias->click();
    EXPECT_EQ(funciones_, QStringList{"funciones"});
    EXPECT_EQ(forms::loaded<FrmRepHuespedes>(), nullptr);

    // With MbMesasAbiertasCargada set, the tables button is expected to ask for mostrar,
    // DatosEmpleado and Llenar_Spread in that order, and again to unload the report.
    kalvo.MbMesasAbiertasCargada = true;
    pantalla<FrmRepHuespedes>().cmdListaMesas->click();
    EXPECT_EQ(mesas_.pedidos, (QStringList{"mostrar", "DatosEmpleado", "Llenar_Spread"}));
    EXPECT_EQ(forms::loaded<FrmRepHuespedes>(), nullptr);
}

TEST_F(RepHuespedes, TheMenuShowsTheReportInItsPlace)
{
    empleados(2);
    FrmFunciones& menu = forms::get<FrmFunciones>();
    // The menu is shown first so its report button can be checked as enabled before the click.
    menu.mostrar();
    ASSERT_TRUE(menu.CmdRepHuespedes->isEnabled());
    menu.CmdRepHuespedes->click();
    // The menu must be unloaded and the report loaded and visible, filled with the two employees'
    // rows only. Employee 2 has no order here, so no third row appears.
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmRepHuespedes* reporte = forms::loaded<FrmRepHuespedes>();
    ASSERT_NE(reporte, nullptr);
    EXPECT_TRUE(reporte->isVisible());
    EXPECT_EQ(reporte->sprEmpleados->maxRows(), 2);
}

// The arrows and the strip between them 150 right of the list.
TEST_F(RepHuespedes, TheArrowsStand150RightOfTheListAndTheTextsReadWhole)
{
    FrmRepHuespedes& reporte = pantalla<FrmRepHuespedes>();
    reporte.resize(1600, 900);
    // Events are processed so the layout of the resize has run before positions are read.
    QCoreApplication::processEvents();
    const int izquierda = reporte.sprEmpleados->width() + twips::toPixels(150);
    EXPECT_EQ(reporte.cmdArriba->x(), izquierda);
    EXPECT_EQ(reporte.CmdAbajo->x(), izquierda);
    EXPECT_EQ(reporte.FraScroll->x(), izquierda);
    // No cell of the list may be cut off at this size.
    EXPECT_EQ(CeldasCortadas(reporte.sprEmpleados), QStringList{});
}

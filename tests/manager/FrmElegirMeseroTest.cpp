// The waiter picker on the demo branch: the four demo employees, or forty
// more for paging; the report it opens is the real one.

#include "tests/manager/ArticulosDePrueba.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "manager/FrmElegirMesero.h"
#include "manager/FrmFunciones.h"
#include "manager/FrmVentas.h"
#include "Mostrada.h"

// Opens the waiter picker as the utilities menu's "Ventas X Empleado" button does. desdeElMenu
// checks that the menu unloads and the picker appears, then returns it. The tests cover the
// listing, Enter and Aceptar opening the sales report over the picker, paging and an unload
// refused once. masEmpleados inserts employees 101 onward with users U1, U2 and so on, so the list
// outgrows one page.
class ElegirMesero : public ArticulosDePrueba {
protected:
    static void masEmpleados(int cuantos)
    {
        for (int numero = 1; numero <= cuantos; ++numero)
            ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (" + NumeroSQL(100 + numero)
                     + ", " + TextoSQL(QString("U%1").arg(numero)) + ", 'X')");
    }

    // The picker as the menu's "Ventas X Empleado" shows it, Ana signed in.
    static FrmElegirMesero& desdeElMenu()
    {
        kalvo.MnIDEmpleado = 1;
        FrmFunciones& menu = forms::get<FrmFunciones>();
        menu.mostrar();
        EXPECT_TRUE(menu.cmdVentasEmp->isEnabled());
        menu.cmdVentasEmp->click();
        // The menu must be unloaded by the click, not just hidden.
        EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr) << "the menu goes";
        FrmElegirMesero* picker = forms::loaded<FrmElegirMesero>();
        EXPECT_NE(picker, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(picker));
        return *picker;
    }
};

TEST_F(ElegirMesero, TheMenuShowsTheEmployeesUnderItsTitleAndAKeptLoadAtTheNextShowing)
{
    FrmElegirMesero& picker = desdeElMenu();
    EXPECT_EQ(picker.windowTitle(), "Transferir mesa");
    EXPECT_EQ(picker.lblTitulo->text(), "Elegir Mesero");
    EXPECT_EQ(ColumnaDeGrid(picker.sprEmpleados, 2), (QStringList{"ADMIN", "JPEREZ", "MRUIZ", "LGOMEZ"}));
    // Row 2 holds JPEREZ; column 3 has his full name.
    EXPECT_EQ(picker.sprEmpleados->text(3, 2), "Juan Pérez Soto");

    // The title is changed so the next showing can prove that it is set again.
    picker.lblTitulo->setText("otro");
    picker.cmdCancelar->click();
    EXPECT_FALSE(picker.isVisible());
    // Cancelar shows the open tables and asks nothing more of them.
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"}) << "the open tables as they were left";
    masEmpleados(1);
    // The same picker comes back with its title reset, but its rows are not read again: the
    // inserted employee is missing and 4 rows remain.
    EXPECT_EQ(&desdeElMenu(), &picker);
    EXPECT_EQ(picker.lblTitulo->text(), "Elegir Mesero");
    EXPECT_EQ(picker.sprEmpleados->maxRows(), 4) << "the rows of the first load";
}

TEST_F(ElegirMesero, EnterPressesAceptar)
{
    FrmElegirMesero& picker = desdeElMenu();
    picker.sprEmpleados->setActiveCell(2, 3);
    ASSERT_EQ(forms::loaded<FrmVentas>(), nullptr);
    // Return on the list acts like Aceptar.
    QTest::keyClick(picker.sprEmpleados, Qt::Key_Return);
    FrmVentas* ventas = forms::loaded<FrmVentas>();
    ASSERT_NE(ventas, nullptr) << "the report opened as by \"Aceptar\"";
    EXPECT_TRUE(ventas->isVisible());
    EXPECT_TRUE(picker.isVisible());
}

TEST_F(ElegirMesero, AceptarOpensTheSalesOfTheTouchedRowsEmployeeOverThePicker)
{
    FrmElegirMesero& picker = desdeElMenu();
    picker.sprEmpleados->setActiveCell(2, 3);
    picker.cmdAceptar->click();
    FrmVentas* ventas = forms::loaded<FrmVentas>();
    ASSERT_NE(ventas, nullptr);
    EXPECT_TRUE(ventas->isVisible());
    EXPECT_TRUE(picker.isVisible()) << "left under the report";
    // The expected value is the sum of guests on María's (3) orders of the work date, compared
    // with column 2 of the report's last row.
    const QString huespedes = TextoDeValor(ObtenerCampo(
        "SUM(CantHuespedes)", "Comanda",
        "ID_Empleado=3 AND fecha_trabajo=(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO')"));
    EXPECT_EQ(ventas->sprMesas->text(2, ventas->sprMesas->maxRows()), huespedes) << "María's guests";
}

TEST_F(ElegirMesero, AceptarOnAnEmptyListOpensNothing)
{
    ejecutar("DELETE FROM Empleado");
    FrmElegirMesero& picker = forms::get<FrmElegirMesero>();
    picker.mostrar();
    // With every employee deleted, Aceptar has no row to open a report for.
    EXPECT_EQ(picker.sprEmpleados->maxRows(), 0);
    picker.cmdAceptar->click();
    EXPECT_EQ(forms::loaded<FrmVentas>(), nullptr);
}

TEST_F(ElegirMesero, PagingMovesEightRowsWithinTheList)
{
    masEmpleados(40);
    FrmElegirMesero& picker = desdeElMenu();
    Grid* grid = picker.sprEmpleados;
    const struct {
        int desde;
        int hasta;
    } arriba[] = {{5, 1}, {20, 12}, {1, 1}};
    for (const auto& caso : arriba) {
        grid->setTopRow(caso.desde);
        ASSERT_EQ(grid->topRow(), caso.desde);
        picker.cmdArriba->click();
        EXPECT_EQ(grid->topRow(), caso.hasta) << caso.desde;
    }
    grid->setTopRow(1);
    picker.CmdAbajo->click();
    // Down moves eight rows: from 1 to 9.
    EXPECT_EQ(grid->topRow(), 9);
}

TEST_F(ElegirMesero, DownDoesNothingWhenAllFit)
{
    FrmElegirMesero& picker = desdeElMenu();
    picker.CmdAbajo->click();
    EXPECT_EQ(picker.sprEmpleados->topRow(), 1);
}

TEST_F(ElegirMesero, AnUnloadByCodeIsRefusedOnceThenAllowed)
{
    FrmElegirMesero& picker = desdeElMenu();
    EXPECT_FALSE(picker.bSalirSistema());
    // The first Unload is refused and sets bSalirSistema; the second one goes through.
    EXPECT_FALSE(Unload(&picker));
    EXPECT_TRUE(picker.bSalirSistema());
    EXPECT_EQ(forms::loaded<FrmElegirMesero>(), &picker);
    EXPECT_TRUE(Unload(&picker));
    EXPECT_EQ(forms::loaded<FrmElegirMesero>(), nullptr);
}

// The order screens read whole at 1600 x 900, in their usual states on the
// demo branch: table 2's account (a total in the thousands, a user name of
// the longest the column takes) with the submenus, the packages or the fixed
// submenu "Bebidas" (a drink counted) open, and the pickers the screen opens.

#include "tests/order/MenuEnPantalla.h"

#include "order/FrmAnulaciones.h"
#include "order/FrmElegirTiempo.h"
#include "order/frmResultBusqueda.h"
#include "ControlesCortados.h"

namespace {

// Table 2's account on the screen, the fixed bar's button `boton` pressed:
// 0 "TODOS", 1 "PAQUETES", 3 its first fixed submenu; -1 none.
QWidget* comandaCon(int boton)
{
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(996);
    pantalla.Control(1);
    pantalla.DatosEmpleado();
    pantalla.MostrarProductosComandaActual();
    pantalla.mostrar();
    if (boton >= 0)
        pantalla.cmdMenuFijo[boton]->click();
    return &pantalla;
}

// The barcode box and its button lie beyond the screen's right edge.
const QStringList kLectorDeBarras{"txtInsBarras", "cmdInsBarras"};

const PantallaEnEstado kPantallas[] = {
    {"Comanda", [] { return comandaCon(-1); }, kLectorDeBarras},
    {"ComandaConSubmenus", [] { return comandaCon(0); }, kLectorDeBarras},
    {"ComandaConPaquetes", [] { return comandaCon(1); }, kLectorDeBarras},
    {"ComandaConBebidas", [] { return comandaCon(3); }, kLectorDeBarras},
    {"ElegirTiempo", [] { return new FrmElegirTiempo; }},
    {"ResultadosDeBusqueda",
     [] {
         auto* resultados = new frmResultBusqueda;
         resultados->MsCadenaABuscar = "a";
         return resultados;
     }},
    {"Anulaciones", [] { return &forms::get<FrmAnulaciones>(); }},
};

} // namespace

class PantallasDeComanda : public MenuEnPantalla, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        MenuEnPantalla::SetUp();
        kalvo.MsMesa = "2";
        ejecutar("UPDATE Empleado SET Usuario='MGUADALUPEHERNANDEZC' WHERE ID_Empleado=1");
        ejecutar("UPDATE ProductosXCuenta SET Precio_Neto=123456.78 WHERE ID_ProductosXCuenta="
                 "(SELECT MIN(ID_ProductosXCuenta) FROM ProductosXCuenta WHERE ID_Comanda=996)");
    }
};

TEST_P(PantallasDeComanda, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Comanda, PantallasDeComanda, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

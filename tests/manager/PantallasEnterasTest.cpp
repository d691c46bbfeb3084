// The manager's screens read whole at 1600 x 900, in their usual states on
// the demo branch, Ana (1) signed in: the utilities menu on each of its
// panels, the reports with a sale in the thousands, the stock and the
// cancelled items.

#include "ArticulosDePrueba.h"

#include "manager/FrmArtAnulados.h"
#include "manager/FrmArtDisponibles.h"
#include "manager/FrmElegirMesero.h"
#include "manager/FrmFunciones.h"
#include "manager/FrmRepHuespedes.h"
#include "manager/FrmVentaTotal.h"
#include "manager/FrmVentas.h"
#include "manager/frmFacturaTicket.h"
#include "manager/frmResumen.h"
#include "ControlesCortados.h"
#include "Mostrada.h"

namespace {

// The utilities menu on the panel that `boton` shows.
QWidget* menuEn(QPushButton* FrmFunciones::*boton)
{
    FrmFunciones* menu = Mostrada<FrmFunciones>();
    (menu->*boton)->click();
    return menu;
}

const PantallaEnEstado kPantallas[] = {
    {"FuncionesFinancieras", [] { return menuEn(&FrmFunciones::CmdUsuarios); }},
    {"FuncionesDeSistema", [] { return menuEn(&FrmFunciones::cmdImpresoras); }},
    {"FuncionesDeReportes", [] { return menuEn(&FrmFunciones::cmdReportes); }},
    {"ArticulosAnulados", [] { return Mostrada<FrmArtAnulados>(); }},
    {"ArticulosDisponibles", [] { return Mostrada<FrmArtDisponibles>(); }},
    {"ElegirMesero", [] { return Mostrada<FrmElegirMesero>(); }},
    {"HuespedesPorEmpleado", [] { return Mostrada<FrmRepHuespedes>(); }},
    {"VentaTotal", [] { return Mostrada<FrmVentaTotal>(); }},
    {"VentasDeUnEmpleado",
     [] {
         FrmVentas::Empleado(2);
         return Mostrada<FrmVentas>();
     }},
    {"ResumenDePagos", [] { return Mostrada<frmResumen>(); }},
    {"TicketAFacturar", [] { return &forms::get<frmFacturaTicket>(); }},
};

} // namespace

class PantallasDeFunciones : public ArticulosDePrueba, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        ejecutar("UPDATE ProductosXCuenta SET Precio_Neto=123456.78 WHERE ID_ProductosXCuenta="
                 "(SELECT MIN(ID_ProductosXCuenta) FROM ProductosXCuenta WHERE ID_Comanda=999)");
    }
};

TEST_P(PantallasDeFunciones, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Funciones, PantallasDeFunciones, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The table screens read whole at 1600 x 900, in their usual states on the
// demo branch: the open tables of everybody (totals in the thousands) seen by
// a user of the longest name the column takes, an order of two accounts, the
// transfer, join and maintenance screens; and at a banquet, whose lists are
// longer than the screens and whose amounts the largest an account holds.
// And every list of these screens that pages with arrows, paged to both ends.

#include "tests/core/Banquete.h"
#include "tests/tables/MesasDePrueba.h"
#include "tests/staff/ListaDeMeseros.h"

#include "tables/FrmDividir.h"
#include "tables/FrmMesasEnCero.h"
#include "tables/FrmReabrirMesa.h"
#include "tables/FrmTransferirMesa.h"
#include "tables/FrmTransferirMesero.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmSelCuenta.h"
#include "tables/frmTransferir.h"
#include "tables/frmUnirMesas.h"
#include "ControlesCortados.h"
#include "Mostrada.h"
#include "Paginas.h"

namespace {

// The open tables of everybody, as Ana signs in to them.
frmMesasAbiertas* mesasAbiertas()
{
    kalvo.MnIDEmpleado = 1;
    ListaMesas();
    return &forms::get<frmMesasAbiertas>();
}

// The accounts of table 8, as the open tables show them.
frmSelCuenta* cuentasDeLaMesa8()
{
    frmSelCuenta& pantalla = forms::get<frmSelCuenta>();
    pantalla.Control(2);
    pantalla.Comanda(1002);
    pantalla.mostrar();
    return &pantalla;
}

// The split of table 5's account.
FrmDividir* dividirLaMesa5()
{
    FrmDividir& dialogo = forms::get<FrmDividir>();
    dialogo.Llenar_Cuenta({1001, 1, 1});
    return &dialogo;
}

// Forty open tables more, of a waiter of a long name, each of 999,999.99.
void banqueteDeMesas()
{
    banquete::Personal(1);
    banquete::Mesas(40);
}

// The banquet's tables closed on the work date.
void cerrarMesasDeBanquete()
{
    MoConexion().execute(QString("UPDATE Comanda SET Abierta=0, Fecha_Cierre=Fecha_apertura WHERE ID_Comanda>=%1")
                             .arg(banquete::kPrimerFolio));
}

const PantallaEnEstado kPantallas[] = {
    {"MesasAbiertas", mesasAbiertas},
    {"MesaNueva", [] { return &forms::get<frmMesaNueva>(); }},
    {"ElegirCuenta", cuentasDeLaMesa8},
    {"Dividir", [] { return dividirLaMesa5(); }},
    {"Transferir", [] { return &forms::get<frmTransferir>(); }},
    {"TransferirMesa", [] { return &forms::get<FrmTransferirMesa>(); }},
    {"TransferirMesero", [] { return &forms::get<FrmTransferirMesero>(); }},
    {"UnirMesas", [] { return Mostrada<frmUnirMesas>(); }},
    {"ReabrirMesa", [] { return Mostrada<FrmReabrirMesa>(); }},
    {"MesasEnCero", [] { return Mostrada<FrmMesasEnCero>(); }},
    {"MesasAbiertasDeBanquete",
     [] {
         banqueteDeMesas();
         return mesasAbiertas();
     }},
    {"ElegirCuentaDeBanquete",
     [] {
         banquete::Lineas(1002, 2, 1, 40);
         return cuentasDeLaMesa8();
     }},
    {"DividirDeBanquete",
     [] {
         banquete::Lineas(1001, 1, 1, 40);
         return dividirLaMesa5();
     }},
    {"DividirDeBanqueteALaNuevaCuenta",
     [] {
         banquete::Lineas(1001, 1, 1, 40);
         FrmDividir* dialogo = dividirLaMesa5();
         for (int renglon = 1; renglon <= dialogo->sprCuenta->maxRows(); ++renglon)
             dialogo->sprCuenta->addSelection(GridBlock::rows(renglon, renglon));
         dialogo->cmdAgregar->click();
         return dialogo;
     }},
    {"TransferirMeseroDeBanquete",
     [] {
         banquete::Personal(40);
         return &forms::get<FrmTransferirMesero>();
     }},
    {"UnirMesasDeBanquete",
     [] {
         banqueteDeMesas();
         return Mostrada<frmUnirMesas>();
     }},
    {"ReabrirMesaDeBanquete",
     [] {
         banqueteDeMesas();
         cerrarMesasDeBanquete();
         return Mostrada<FrmReabrirMesa>();
     }},
    {"MesasEnCeroDeBanquete",
     [] {
         banqueteDeMesas();
         return Mostrada<FrmMesasEnCero>();
     }},
};

// The screen's list of open tables (closed ones with `cerradas`) grown to
// `renglones` rows by the banquet's tables.
template <class Pantalla>
ListaEnPantalla conMesas(Pantalla* pantalla, int renglones, bool cerradas = false)
{
    banquete::Personal(1);
    banquete::Mesas(renglones - pantalla->sprMesas->maxRows());
    if (cerradas)
        cerrarMesasDeBanquete();
    pantalla->Llenar_Spread();
    return {pantalla, pantalla->sprMesas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// The accounts of table 8 as buttons in `renglones` rows: the accounts fill
// every row of buttons but the last, which the chooser always adds.
ListaEnPantalla cuentasEnRenglones(int renglones)
{
    frmSelCuenta* pantalla = cuentasDeLaMesa8();
    ComoEnLaEstacion(pantalla);
    const int cuentas = (renglones - 1) * pantalla->sprCuentas->maxCols();
    delete pantalla;
    const int hay = static_cast<int>(NumeroDeCampo("COUNT(*)", "Cuenta", "ID_Comanda=1002 AND Control=2"));
    for (int cuenta = hay + 1; cuenta <= cuentas; ++cuenta)
        MoConexion().execute(
            QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total) VALUES (1002, 2, %1, 0)").arg(cuenta));
    pantalla = cuentasDeLaMesa8();
    return {pantalla, pantalla->sprCuentas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// The first account of table 8 with `renglones` products.
ListaEnPantalla productosEnRenglones(int renglones)
{
    const int hay = static_cast<int>(NumeroDeCampo("COUNT(*)", "Vw_SeleccionarCta", "ID_Comanda=1002 AND Num_Cuenta=1"));
    banquete::Lineas(1002, 2, 1, renglones - hay);
    frmSelCuenta* pantalla = cuentasDeLaMesa8();
    return {pantalla, pantalla->sprDatos, pantalla->cmdAbajo2, pantalla->cmdArriba2};
}

// The split of table 5's account of `renglones` lines, all of them moved to
// the new account when `aLaNueva`.
ListaEnPantalla dividirEnRenglones(int renglones, bool aLaNueva)
{
    FrmDividir* dialogo = dividirLaMesa5();
    banquete::Lineas(1001, 1, 1, renglones - dialogo->sprCuenta->maxRows());
    dialogo->Llenar_Cuenta({1001, 1, 1});
    if (!aLaNueva)
        return {dialogo, dialogo->sprCuenta, dialogo->CmdAbajo, dialogo->cmdArriba};
    for (int renglon = 1; renglon <= dialogo->sprCuenta->maxRows(); ++renglon)
        dialogo->sprCuenta->addSelection(GridBlock::rows(renglon, renglon));
    dialogo->cmdAgregar->click();
    return {dialogo, dialogo->sprCuenta1, dialogo->CmdAbajo1, dialogo->cmdArriba1};
}

const ListaPaginada kListas[] = {
    {"MesasAbiertas", [](int n) { return conMesas(mesasAbiertas(), n); }, 6},
    {"UnirMesas", [](int n) { return conMesas(Mostrada<frmUnirMesas>(), n); }, 1},
    {"ReabrirMesa", [](int n) { return conMesas(Mostrada<FrmReabrirMesa>(), n, true); }, 8},
    {"MesasEnCero", [](int n) { return conMesas(Mostrada<FrmMesasEnCero>(), n); }, 1},
    {"CuentasDeLaMesa", cuentasEnRenglones, 1, 12},
    {"ProductosDeLaCuenta", productosEnRenglones, 1},
    {"Dividir", [](int n) { return dividirEnRenglones(n, false); }, 1},
    {"DividirALaNuevaCuenta", [](int n) { return dividirEnRenglones(n, true); }, 1},
    ListaDeMeseros<FrmTransferirMesero>("TransferirMesero", [] { return &forms::get<FrmTransferirMesero>(); }),
};

} // namespace

class PantallasDeMesas : public MesasDePrueba, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        kalvo.MnIDEmpleado = 1;
        kalvo.MsMesa = "8";
        ejecutar("UPDATE Cuenta SET Total=1234567.5 WHERE ID_Comanda=1003");
        ejecutar("UPDATE Empleado SET Usuario='MGUADALUPEHERNANDEZC' WHERE ID_Empleado=1");
    }
};

TEST_P(PantallasDeMesas, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Mesas, PantallasDeMesas, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

class ListasDeMesas : public MesasDePrueba, public ::testing::WithParamInterface<ListaPaginada> {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        kalvo.MnIDEmpleado = 1;
    }
};

TEST_P(ListasDeMesas, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Mesas, ListasDeMesas, ::testing::ValuesIn(kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });

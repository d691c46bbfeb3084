// The table screens read whole at 1600 x 900, in their usual states on the
// demo branch: the open tables of everybody (totals in the thousands) seen by
// a user of the longest name the column takes, an order of two accounts, the
// transfer, join and maintenance screens; and at a banquet, whose lists are
// longer than the screens and whose amounts the largest an account holds.

#include "tests/core/Banquete.h"
#include "tests/tables/MesasDePrueba.h"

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

namespace {

// The open tables of everybody, as Ana signs in to them.
QWidget* mesasAbiertas()
{
    kalvo.MnIDEmpleado = 1;
    ListaMesas();
    return &forms::get<frmMesasAbiertas>();
}

// The accounts of table 8, as the open tables show them.
QWidget* cuentasDeLaMesa8()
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
         MoConexion().execute(QString("UPDATE Comanda SET Abierta=0, Fecha_Cierre=Fecha_apertura WHERE ID_Comanda>=%1")
                                  .arg(banquete::kPrimerFolio));
         return Mostrada<FrmReabrirMesa>();
     }},
    {"MesasEnCeroDeBanquete",
     [] {
         banqueteDeMesas();
         return Mostrada<FrmMesasEnCero>();
     }},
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

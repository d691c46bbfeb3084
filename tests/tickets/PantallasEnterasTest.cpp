// The printing screens read whole at 1600 x 900, in their usual states on the
// demo branch: the work date's accounts, an amount in the thousands among
// them, and the printers with their redirection; and at a banquet, whose
// accounts and printers are more than the lists show at once, each account
// of 999,999.99 and each printer of a name of 33 letters.

#include "tests/core/Banquete.h"
#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "tickets/FrmEscogerImpresora.h"
#include "tickets/FrmRedirigirImpresora.h"
#include "tickets/FrmReimprimircta.h"
#include "ControlesCortados.h"
#include "Mostrada.h"

namespace {

// 40 printers more, each redirected to itself.
void muchasImpresoras()
{
    for (int id = 20; id < 60; ++id)
        MoConexion().execute(QString("INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido) VALUES (%1, "
                                     "'COMANDERA COCINA CALIENTE TERRAZA', %1)")
                                 .arg(id));
}

const PantallaEnEstado kPantallas[] = {
    {"ReimprimirCuenta", [] { return Mostrada<FrmReimprimircta>(); }},
    {"RedirigirImpresora", [] { return Mostrada<FrmRedirigirImpresora>(); }},
    {"EscogerImpresora",
     [] {
         auto* escoger = new FrmEscogerImpresora;
         escoger->setImpresora(1);
         return escoger;
     }},
    {"ReimprimirCuentaDeBanquete",
     [] {
         banquete::Personal(1);
         banquete::Mesas(40);
         return Mostrada<FrmReimprimircta>();
     }},
    {"RedirigirImpresoraDeBanquete",
     [] {
         muchasImpresoras();
         return Mostrada<FrmRedirigirImpresora>();
     }},
    {"EscogerImpresoraDeBanquete",
     [] {
         muchasImpresoras();
         auto* escoger = new FrmEscogerImpresora;
         escoger->setImpresora(1);
         return escoger;
     }},
};

} // namespace

class PantallasDeTickets : public BaseSucursal, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ConfigurarPantalla(nullptr);
        pantallas::funciones.registrar([] {});
        MoConexion().execute("UPDATE Cuenta SET Total=1234567.5 WHERE ID_Comanda=1001");
    }
};

TEST_P(PantallasDeTickets, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Tickets, PantallasDeTickets, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The printing screens read whole at 1600 x 900, in their usual states on the
// demo branch: the work date's accounts, an amount in the thousands among
// them, and the printers with their redirection; and at a banquet, whose
// accounts and printers are more than the lists show at once, each account
// of 999,999.99 and each printer of a name of 33 letters. Every list with
// arrows pages to its last row and back to its first.

#include "tests/core/Banquete.h"
#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "tickets/FrmEscogerImpresora.h"
#include "tickets/FrmRedirigirImpresora.h"
#include "tickets/FrmReimprimircta.h"
#include "ControlesCortados.h"
#include "Mostrada.h"
#include "Paginas.h"

namespace {

// `cuantas` printers more, each redirected to itself.
void muchasImpresoras(int cuantas = 40)
{
    for (int id = 20; id < 20 + cuantas; ++id)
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

// Rows the demo branch lacks in `lista` for `renglones`.
int faltan(int renglones, const QString& lista)
{
    return renglones - static_cast<int>(NumeroDeCampo("COUNT(*)", lista, {}));
}

// Ana's accounts, every one of the work date: the banquet's tables make up those of the demo branch.
ListaEnPantalla reimprimir(int renglones)
{
    banquete::Mesas(faltan(renglones, "Vw_ReimprimirCta"));
    FrmReimprimircta* pantalla = Mostrada<FrmReimprimircta>();
    return {pantalla, pantalla->sprMesas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

ListaEnPantalla redirigir(int renglones)
{
    muchasImpresoras(faltan(renglones, "Impresora"));
    FrmRedirigirImpresora* pantalla = Mostrada<FrmRedirigirImpresora>();
    return {pantalla, pantalla->sprImpresoras, pantalla->CmdAbajo, pantalla->cmdArriba};
}

ListaEnPantalla escoger(int renglones)
{
    muchasImpresoras(faltan(renglones, "Impresora"));
    auto* pantalla = new FrmEscogerImpresora;
    pantalla->setImpresora(1);
    return {pantalla, pantalla->sprImpresoras, pantalla->CmdAbajo, pantalla->cmdArriba};
}

const ListaPaginada kListas[] = {
    {"ReimprimirCuenta", reimprimir, 8},
    {"RedirigirImpresora", redirigir, 1},
    {"EscogerImpresora", escoger, 1},
};

} // namespace

class TicketsEnPantalla : public BaseSucursal {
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

class PantallasDeTickets : public TicketsEnPantalla, public ::testing::WithParamInterface<PantallaEnEstado> {};

TEST_P(PantallasDeTickets, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Tickets, PantallasDeTickets, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

class ListasDeTickets : public TicketsEnPantalla, public ::testing::WithParamInterface<ListaPaginada> {};

TEST_P(ListasDeTickets, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Tickets, ListasDeTickets, ::testing::ValuesIn(kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });

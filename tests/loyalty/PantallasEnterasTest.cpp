// The customer and courtesy screens read whole at 1600 x 900, in their usual
// states on the demo branch: table 8's accounts with a courtesy type of the
// longest name its column takes; the same table as a banquet, its lines and
// its courtesies to cancel running past their lists' height; a customer on
// the customer screen and the list its search shows, 50 rows, past its
// height too.

#include "CortesiaEnPantalla.h"

#include "loyalty/FrmAnularCortesia.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/FrmVerComandaC.h"
#include "loyalty/frmClientes.h"
#include "loyalty/frmClientesList.h"
#include "ControlesCortados.h"

namespace {

frmClientes& clientes()
{
    return dynamic_cast<frmClientes&>(pantallas::clientes());
}

// The courtesy screen on table 8, opened as the open-tables screen opens it.
QWidget* cortesias()
{
    PantallaVerComandaC& pantalla = pantallas::verComandaC();
    pantalla.Control(2);
    pantalla.Comanda(1002);
    pantalla.titulo().setText(pantalla.titulo().text() + " 8");
    pantalla.mostrar();
    return &static_cast<FrmVerComandaC&>(pantalla);
}

QWidget* anularCortesias()
{
    forms::get<FrmAnularCortesia>().mostrar();
    return &forms::get<FrmAnularCortesia>();
}

const PantallaEnEstado kPantallas[] = {
    {"Cortesias", cortesias},
    {"CortesiasDeBanquete",
     [] {
         Banquete();
         return cortesias();
     }},
    {"AnularCortesia", anularCortesias},
    {"AnularCortesiasDeBanquete",
     [] {
         CortesiasDeBanquete();
         return anularCortesias();
     }},
    {"TarjetaDeCliente", [] { return &forms::get<FrmValidaCliente>(); }, {"txtPassword", "cmdConvertir"}},
    {"Clientes",
     [] {
         clientes().setCveCliente(600012345678901);
         return &clientes();
     }},
    {"ListaDeClientes",
     [] {
         clientes().txtnombre->setText("%");
         forms::get<frmClientesList>().busqueda(clientes().txtnombre);
         return &forms::get<frmClientesList>();
     }},
};

} // namespace

class PantallasDeLealtad : public CortesiaEnPantalla, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        CortesiaEnPantalla::SetUp();
        ejecutar({"INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, Nombre_Tipo_Cortesia, Porcentaje) "
                  "VALUES (18, 'P', 'CORTESIA DE LA GERENCIA POR CUMPLEAÑOS DEL CLIENTE', 100)"});
    }

    void TearDown() override
    {
        forms::unload<frmClientes>();
        forms::unload<frmClientesList>();
        CortesiaEnPantalla::TearDown();
    }
};

TEST_P(PantallasDeLealtad, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Lealtad, PantallasDeLealtad, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

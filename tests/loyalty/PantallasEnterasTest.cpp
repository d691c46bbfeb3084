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
#include "Paginas.h"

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

// The courtesy screen's and the cancelling screen's lists, paged by their
// arrows at 1600 x 900.

namespace {

// `sentencia` once for each of 1 to `cuantos`, that number in place of %1.
void porCadaUno(int cuantos, const char* sentencia)
{
    for (int i = 1; i <= cuantos; ++i)
        MoConexion().execute(QString::fromUtf8(sentencia).arg(i));
}

FrmVerComandaC* cortesiasEnPantalla()
{
    return static_cast<FrmVerComandaC*>(cortesias());
}

// Table 8 with `renglones` lines in its first account.
ListaEnPantalla lineasDeLaCuenta(int renglones)
{
    MoConexion().execute("DELETE FROM ProductosXCuenta WHERE ID_Comanda=1002 AND Control=2 AND Num_Cuenta=1");
    porCadaUno(renglones, "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                          "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (9000+%1, 1002, 2, 1, 28, 'T-bone %1', 420)");
    FrmVerComandaC* pantalla = cortesiasEnPantalla();
    return {pantalla, pantalla->sprCuenta, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// The courtesy types that make `renglones` rows of the button grid (half of
// them rows of buttons, full), and no other type active.
ListaEnPantalla botonesDeCortesia(int renglones)
{
    FrmVerComandaC* muestra = cortesiasEnPantalla();
    ComoEnLaEstacion(muestra);
    const int porRenglon = muestra->sprBotones->maxCols() / 2;
    delete muestra;
    MoConexion().execute("UPDATE Tipo_Cortesia SET Activo=0");
    porCadaUno(renglones / 2 * porRenglon, "INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, "
                                           "Nombre_Tipo_Cortesia) VALUES (100+%1, 'P', 'TIPO %1')");
    FrmVerComandaC* pantalla = cortesiasEnPantalla();
    return {pantalla, pantalla->sprBotones, pantalla->CmdMasBotones, pantalla->CmdMenosBotones};
}

// `renglones` courtesies in force, all on one line of table 8.
ListaEnPantalla cortesiasPorAnular(int renglones)
{
    MoConexion().execute("DELETE FROM Cortesia");
    MoConexion().execute("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (9000, 1002, 2, 1, 28, 'T-bone', 420)");
    porCadaUno(renglones, "INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, Monto) "
                          "VALUES (9000, 12, 'Motivo %1', 10)");
    FrmAnularCortesia* pantalla = static_cast<FrmAnularCortesia*>(anularCortesias());
    return {pantalla, pantalla->sprMesas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

const ListaPaginada kListas[] = {
    {"LineasDeLaCuenta", lineasDeLaCuenta, 1},
    // A row of buttons with its spacer down, one grid row up.
    {"BotonesDeCortesia", botonesDeCortesia, 2, 60, 1, 2},
    {"CortesiasPorAnular", cortesiasPorAnular, 8},
};

} // namespace

class ListasDeLealtad : public PantallasDeCortesia, public ::testing::WithParamInterface<ListaPaginada> {};

TEST_P(ListasDeLealtad, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Lealtad, ListasDeLealtad, ::testing::ValuesIn(kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });

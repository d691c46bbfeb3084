// The order screens read whole at 1600 x 900, in their usual states on the
// demo branch: table 2's account (a line over a hundred thousand, a user
// name of the longest the column takes) with the submenus, the packages or
// the fixed submenu "Bebidas" (a drink counted) open; a banquet's account
// near a million with every side button and the dollar total, its prices
// or its preparation times shown; and the pickers the screen opens, the
// search's results among them with a price of 99,999.99. Each list with
// paging arrows pages to its end and back.

#include "tests/order/MenuEnPantalla.h"

#include "order/FrmAnulaciones.h"
#include "order/FrmElegirTiempo.h"
#include "order/frmResultBusqueda.h"
#include "ControlesCortados.h"
#include "Paginas.h"

namespace {

// The order's first account on the screen, as the open-tables screen puts it there.
frmComanda& enPantalla(qint32 comanda)
{
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(comanda);
    pantalla.Control(1);
    pantalla.DatosEmpleado();
    pantalla.MostrarProductosComandaActual();
    pantalla.mostrar();
    return pantalla;
}

// Table 2's account on the screen, the fixed bar's button `boton` pressed:
// 0 "TODOS", 1 "PAQUETES", 3 its first fixed submenu; -1 none.
QWidget* comandaCon(int boton)
{
    frmComanda& pantalla = enPantalla(996);
    if (boton >= 0)
        pantalla.cmdMenuFijo[boton]->click();
    return &pantalla;
}

// A banquet at table 30, sent, in two courses: thirty T-bones at 420.00,
// then the cut of the day at 1,234.56, eight bottles of wine at 99,999.89
// and one at 86,166.31; then a new bottle at 99,999.99, which shows rounded
// to 100,000.00. The account is $999,999.99 in 41 rows, more than the grid
// shows at once. With terminal 2's functions the side buttons, "Prep. Time"
// and the dollar total show.
constexpr qint32 kBanquete = 3000;
constexpr qint32 kVino = 51;

void lineaDelBanquete(qint32 folio, qint32 producto, const QString& nombre, const QString& precio, int tiempo)
{
    MoConexion().execute(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                                 "ID_Producto, Nombre_Cuenta, Precio_Neto, Tiempo_requerido, Preparado) "
                                 "VALUES (%1, %2, 1, 1, %3, %4, %5, %6, 1)")
                             .arg(folio)
                             .arg(kBanquete)
                             .arg(producto)
                             .arg(TextoSQL(nombre), precio)
                             .arg(tiempo));
}

QWidget* banquete(bool tiempos)
{
    kalvo.MbFunciones.fill(false);
    for (int funcion : {1, 2, 3, 4, 5, 7, 8, 9})
        kalvo.MbFunciones[funcion] = true;
    kalvo.MsMesa = "30";
    MoConexion().execute(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, Abierta, "
                                 "CantHuespedes) VALUES (%1, 1, 30, 'N', 1, 1, 30)").arg(kBanquete));
    MoConexion().execute(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) "
                                 "VALUES (%1, 1, 1, 2)").arg(kBanquete));
    qint32 folio = 300000;
    for (int tbone = 0; tbone < 30; ++tbone)
        lineaDelBanquete(++folio, 28, "T-bone", "420", 1);
    lineaDelBanquete(++folio, 31, "Corte del día", "1234.56", 2);
    for (int botella = 0; botella < 8; ++botella)
        lineaDelBanquete(++folio, kVino, "Botella de vino", "99999.89", 2);
    lineaDelBanquete(++folio, kVino, "Botella de vino", "86166.31", 2);
    MoConexion().execute(QString("UPDATE ProductosXMenu SET Precio_Producto=99999.99 WHERE ID_Producto=%1").arg(kVino));

    frmComanda& pantalla = enPantalla(kBanquete);
    pantalla.AñadirProductoAComanda(kVino, "P", 0, 0, true);
    if (tiempos)
        pantalla.cmdVerTiempos->click();
    return &pantalla;
}

// The products whose name holds an "a", more than the list shows at once.
QWidget* resultados()
{
    auto* resultados = new frmResultBusqueda;
    resultados->MsCadenaABuscar = "a";
    return resultados;
}

// The barcode box and its button lie beyond the screen's right edge.
const QStringList kLectorDeBarras{"txtInsBarras", "cmdInsBarras"};

const PantallaEnEstado kPantallas[] = {
    {"Comanda", [] { return comandaCon(-1); }, kLectorDeBarras},
    {"ComandaConSubmenus", [] { return comandaCon(0); }, kLectorDeBarras},
    {"ComandaConPaquetes", [] { return comandaCon(1); }, kLectorDeBarras},
    {"ComandaConBebidas", [] { return comandaCon(3); }, kLectorDeBarras},
    {"Banquete", [] { return banquete(false); }, kLectorDeBarras},
    {"BanqueteConTiempos", [] { return banquete(true); }, kLectorDeBarras},
    {"ElegirTiempo", [] { return new FrmElegirTiempo; }},
    {"ResultadosDeBusqueda", resultados},
    {"ResultadosConPrecioAlto",
     [] {
         MoConexion().execute(
             QString("UPDATE ProductosXMenu SET Precio_Producto=99999.99 WHERE ID_Producto=%1").arg(kVino));
         return resultados();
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

// The lists with paging arrows, each filled to the number of rows asked.
class ListasDeComanda : public MenuEnPantalla, public ::testing::WithParamInterface<ListaPaginada> {
public:
    static const ListaPaginada kListas[];

protected:
    // An order of table 31 whose account shows `renglones` rows of sent
    // lines; with `notasAltas`, every second row is a note two rows high.
    static ListaEnPantalla lineasDeComanda(int renglones, bool notasAltas)
    {
        constexpr qint32 kFolio = 3100;
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, Abierta) "
                         "VALUES (%1, 1, 31, 'N', 1, 1)").arg(kFolio));
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (%1, 1, 1, 1)")
                     .arg(kFolio));
        if (notasAltas) {
            tbonesEnviados(kFolio, renglones / 2, 310000, kNotaDeDosRenglones);
            tbonesEnviados(kFolio, renglones % 2, 320000);
        } else {
            tbonesEnviados(kFolio, renglones, 310000);
        }
        frmComanda& pantalla = enPantalla(kFolio);
        return {&pantalla, pantalla.fpsComanda, pantalla.imgComandaAbajo, pantalla.imgComandaArriba};
    }

    // The search's results: `renglones` products whose name holds "de prueba".
    static ListaEnPantalla resultadosDeBusqueda(int renglones)
    {
        ejecutar("INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu) VALUES (20, 'Pruebas')");
        for (int i = 0; i < renglones; ++i)
            producto(1000 + i, "P" + QString::number(i), "Producto de prueba " + QString::number(i), 20);
        auto* resultados = new frmResultBusqueda;
        resultados->MsCadenaABuscar = "de prueba";
        return {resultados, resultados->fpsResultados, resultados->cmdAbajo, resultados->cmdArriba};
    }

    // The cancellation reasons filling `renglones` rows: three buttons, then a spacer.
    static ListaEnPantalla razonesDeAnulacion(int renglones)
    {
        constexpr int kDelDemo = 4;
        for (int id = kDelDemo + 1; id <= renglones / 2 * 3; ++id)
            ejecutar(QString("INSERT INTO Tipos_Anulacion VALUES (%1, 'Razón %1', 0)").arg(id));
        auto& razones = forms::get<FrmAnulaciones>();
        return {&razones, razones.sprAnulaciones, razones.CmdAbajo, razones.cmdArriba};
    }
};

const ListaPaginada ListasDeComanda::kListas[] = {
    {"LineasDeLaComanda", [](int renglones) { return lineasDeComanda(renglones, false); }, 1},
    {"LineasConNotasAltas", [](int renglones) { return lineasDeComanda(renglones, true); }, 1},
    {"ResultadosDeBusqueda", resultadosDeBusqueda, 15},
    // A row of buttons and its spacer come together.
    {"RazonesDeAnulacion", razonesDeAnulacion, 2, 60, 0, 2},
};

TEST_P(ListasDeComanda, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Comanda, ListasDeComanda, ::testing::ValuesIn(ListasDeComanda::kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });

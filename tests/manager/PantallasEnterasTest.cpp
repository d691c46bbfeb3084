// The manager's screens read whole at 1600 x 900, in their usual states on
// the demo branch, Ana (1) signed in: the utilities menu on each of its
// panels, the reports with a sale in the thousands, the stock and the
// cancelled items; then the reports, the stock and the cancelled items of a
// day in the millions, every list long enough to scroll.

#include "ArticulosDePrueba.h"
#include "tests/staff/ListaDeMeseros.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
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
#include "Paginas.h"

namespace {

void ejecutar(const QString& sql)
{
    MoConexion().execute(sql);
}

// "Platillo de temporada 07" and the like, for the i-th of forty.
QString deLosCuarenta(const char* nombre, int i)
{
    return TextoSQL(QString("%1 %2").arg(QLatin1String(nombre)).arg(i + 1, 2, 10, QChar('0')));
}

// A day in the millions: Juan's order 950 holds lines of 99,999.99 in ten
// accounts of ten lines, over forty categories of products on sale in forty
// seasonal sections, bringing the day's sales to 9,999,999.99; forty lines
// of it cancelled, two courtesies of 99,999.99; cash and card in the
// millions and forty more payment types; forty more waiters, each with an
// order of the day.
void diaEnMillones()
{
    const QString delDia = QStringLiteral("(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO')");
    const QStringList nombres{"Guadalupe", "Maximiliano", "Concepción", "Bartolomé", "Montserrat"};
    const QStringList apellidos{"Hernández", "Villanueva", "Santamaría", "Castañeda", "Bustamante", "Echeverría",
                                "Valenzuela", "Altamirano"};
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, fecha_trabajo) "
             "VALUES (950, 1, 50, 2, 0, 999, " + delDia + ")");
    for (int i = 0; i < 40; ++i) {
        const QString n = NumeroSQL(i);
        const QString platillo = deLosCuarenta("Platillo de temporada", i);
        ejecutar("INSERT INTO Categoria (ID_Categoria, Nombre_Categoria) VALUES (100+" + n + ", "
                 + deLosCuarenta("Especialidades del chef", i) + ")");
        ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, ID_Categoria) VALUES (900+" + n + ", " + platillo
                 + ", 100+" + n + ")");
        ejecutar("INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (101+" + n + ", 900+" + n + ")");
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, Empleado_Anulacion, Hora_Anulacion) VALUES (96000+"
                 + n + ", 950, 1, 1, 900+" + n + ", " + platillo + ", 99999.99, 1+" + NumeroSQL(i % 4)
                 + ", 1, '2025-01-31T13:00:00')");
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (10+" + n + ", "
                 + deLosCuarenta("Vales de despensa", i) + ", 'V')");
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) VALUES "
                 "(950, 1, 10, 2, 24999.99, 10+" + n + ")");
        ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno) "
                 "VALUES (100+" + n + ", 'M" + n + "', " + TextoSQL(nombres[i % nombres.size()]) + ", "
                 + TextoSQL(apellidos[i % apellidos.size()]) + ", " + TextoSQL(apellidos[(i + 3) % apellidos.size()])
                 + ")");
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, "
                 "fecha_trabajo) VALUES (2000+" + n + ", 1, 100+" + n + ", 100+" + n + ", 0, 12, " + delDia + ")");
    }
    for (int i = 0; i < 99; ++i)
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto) VALUES (95000+" + NumeroSQL(i) + ", 950, 1, " + NumeroSQL(1 + i / 10)
                 + ", 900+" + NumeroSQL(i % 40) + ", 'Platillo', 99999.99)");
    // The last line brings the day to 9,999,999.99.
    ejecutar("UPDATE ProductosXCuenta SET Precio_Neto = Precio_Neto + 9999999.99 - (SELECT SUM(Total) FROM "
             "Vw_Total_Ventas) WHERE ID_ProductosXCuenta = 95098");
    EXPECT_GT(NumeroDeCampo("Precio_Neto", "ProductosXCuenta", "ID_ProductosXCuenta=95098"), 0);
    ejecutar("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, ID_Empleado, Monto) VALUES "
             "(95000, 11, 1, 99999.99), (95001, 14, 1, 99999.99)");
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
             "VALUES (950, 1, 1, 2, 2999999.99, 1, 0), (950, 1, 2, 2, 3999999.99, 2, 999999.99)");
}

// The screen that `mostrar` shows, over a day in the millions.
std::function<QWidget*()> enMillones(std::function<QWidget*()> mostrar)
{
    return [mostrar] {
        diaEnMillones();
        return mostrar();
    };
}

QWidget* ventasDeJuan()
{
    FrmVentas::Empleado(2);
    return Mostrada<FrmVentas>();
}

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
    {"VentasDeUnEmpleado", ventasDeJuan},
    {"ResumenDePagos", [] { return Mostrada<frmResumen>(); }},
    {"TicketAFacturar", [] { return &forms::get<frmFacturaTicket>(); }},
    {"VentaTotalEnMillones", enMillones([] { return Mostrada<FrmVentaTotal>(); })},
    {"VentasDeUnEmpleadoEnMillones", enMillones(ventasDeJuan)},
    {"HuespedesPorEmpleadoEnMillones", enMillones([] { return Mostrada<FrmRepHuespedes>(); })},
    {"ResumenDePagosEnMillones", enMillones([] { return Mostrada<frmResumen>(); })},
    {"ArticulosAnuladosEnMillones", enMillones([] { return Mostrada<FrmArtAnulados>(); })},
    {"ArticulosDisponiblesEnMillones", enMillones([] { return Mostrada<FrmArtDisponibles>(); })},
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

// The manager's lists, paged by their arrows at 1600 x 900.

namespace {

// `sentencia` once for each of 1 to `cuantos`, that number in place of %1.
void porCadaUno(int cuantos, const char* sentencia)
{
    for (int i = 1; i <= cuantos; ++i)
        ejecutar(QString::fromUtf8(sentencia).arg(i));
}

// An order of the work date, folio `folio`, of employee `empleado`.
void comandaDelDia(int folio, int empleado)
{
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, fecha_trabajo) "
             "SELECT " + NumeroSQL(folio) + ", 1, 40, " + NumeroSQL(empleado)
             + ", 0, 5, Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO'");
}

// `renglones` lines of order 1004 cancelled, and no other.
ListaEnPantalla anulados(int renglones)
{
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=NULL");
    porCadaUno(renglones, "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                          "ID_Producto, Nombre_Cuenta, ID_Tipo_Anulacion) VALUES (80000+%1, 1004, 1, 1, 3, "
                          "'Refresco %1', 2)");
    auto* pantalla = Mostrada<FrmArtAnulados>();
    return {pantalla, pantalla->sprMesas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// Pedro (9) with an order of the day holding a line in each of `renglones`
// less 4 categories: the report adds a blank row, its total, another blank
// row and the guests.
ListaEnPantalla ventasDePedro(int renglones)
{
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (9, 'PEDRO', 'Pedro')");
    comandaDelDia(950, 9);
    const int categorias = renglones - 4;
    porCadaUno(categorias, "INSERT INTO Categoria (ID_Categoria, Nombre_Categoria) VALUES (900+%1, 'Categoría %1')");
    porCadaUno(categorias, "INSERT INTO Producto (ID_Producto, Nombre_Boton, ID_Categoria) VALUES (900+%1, 'P', 900+%1)");
    porCadaUno(categorias, "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                           "ID_Producto, Precio_Neto) VALUES (90000+%1, 950, 1, 1, 900+%1, 10)");
    FrmVentas::Empleado(9);
    auto* pantalla = Mostrada<FrmVentas>();
    return {pantalla, pantalla->sprMesas, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// `renglones` employees, each with an order of the day, and no other order.
ListaEnPantalla huespedes(int renglones)
{
    ejecutar("DELETE FROM Comanda");
    porCadaUno(renglones, "INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (100+%1, 'U', "
                          "'Mesero %1')");
    for (int i = 1; i <= renglones; ++i)
        comandaDelDia(2000 + i, 100 + i);
    auto* pantalla = Mostrada<FrmRepHuespedes>();
    return {pantalla, pantalla->sprEmpleados, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// A day with nothing sold nor given and as many payment types paid once as
// bring the report's rows to `renglones`. Its own rows alone run past the
// view: for a list shorter than them, the grid's last rows go.
ListaEnPantalla ventaTotal(int renglones)
{
    for (const char* tabla : {"Pago", "Cortesia", "ProductosXCuenta"})
        ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    comandaDelDia(960, 2);
    const int propios = Mostrada<FrmVentaTotal>()->sprDatos->maxRows();
    forms::unload<FrmVentaTotal>();
    porCadaUno(renglones - propios, "INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (100+%1, "
                                    "'Vales %1', 'V')");
    porCadaUno(renglones - propios, "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, "
                                    "ID_Tipo_Pago) VALUES (960, 1, 1, 2, 10, 100+%1)");
    auto* pantalla = Mostrada<FrmVentaTotal>();
    if (renglones < propios)
        pantalla->sprDatos->setMaxRows(renglones);
    return {pantalla, pantalla->sprDatos, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// `renglones` sections, each holding product 5, and no other.
ListaEnPantalla secciones(int renglones)
{
    ejecutar("DELETE FROM productosxsubmenu");
    porCadaUno(renglones, "INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu) VALUES (5000+%1, 'Sección %1')");
    porCadaUno(renglones, "INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (5000+%1, 5)");
    auto* pantalla = Mostrada<FrmArtDisponibles>();
    return {pantalla, pantalla->sprCategorias, pantalla->cmdAbajoCat, pantalla->cmdArribacat};
}

// `renglones` products on sale, and no other.
ListaEnPantalla productos(int renglones)
{
    ejecutar("UPDATE Producto SET Estado='B'");
    porCadaUno(renglones, "INSERT INTO Producto (ID_Producto, Nombre_Boton) VALUES (5000+%1, 'Producto %1')");
    auto* pantalla = Mostrada<FrmArtDisponibles>();
    return {pantalla, pantalla->sprDatos, pantalla->cmdAbajo, pantalla->cmdArriba};
}

const ListaPaginada kListas[] = {
    {"ArticulosAnulados", anulados, 1},
    {"VentasDeUnEmpleado", ventasDePedro, 1},
    {"HuespedesPorEmpleado", huespedes, 1},
    {"VentaTotal", ventaTotal, 1},
    {"SeccionesDisponibles", secciones, 1},
    {"ArticulosDisponibles", productos, 10},
    ListaDeMeseros<FrmElegirMesero>("ElegirMesero", [] { return Mostrada<FrmElegirMesero>(); }),
};

} // namespace

class ListasDeFunciones : public ArticulosDePrueba, public ::testing::WithParamInterface<ListaPaginada> {};

TEST_P(ListasDeFunciones, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Funciones, ListasDeFunciones, ::testing::ValuesIn(kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });

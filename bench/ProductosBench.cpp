// Product entry on a big menu: 5,000 products more on terminal 1's menu,
// 200 of them in submenu 30, an account of 60 lines of those 200.
//   Productos_MostrarSubMenu     the 200 products on the buttons, with their counts
//   Productos_Pulsar             one press of a product button (a fixed price)
//   Productos_PulsarEnCuentaDe/N the same on an account of N lines (20, 200):
//                                a press on a banquet costs what one on a
//                                small table does
//   Productos_Buscar/N           the search over every product, N of them found
// The counter "sentencias" is the number of statements they run on the engine.

#include "DemoBranch.h"

#include "core/Kalvo_Term_Globales.h"
#include "order/frmComanda.h"
#include "order/frmResultBusqueda.h"
#include "platform/Grid.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFolio = 6000;
constexpr int kPrimerProducto = 10000;
constexpr int kProductos = 5000;
constexpr int kEnElSubMenu = 200;
constexpr int kLineas = 60;

// The accounts of tables 60, 61 and 62, on orders kFolio and the next two.
constexpr int kCuentas[] = {kLineas, 20, 200};

int folioDeCuentaDe(int lineas)
{
    return kFolio + static_cast<int>(std::find(std::begin(kCuentas), std::end(kCuentas), lineas) - std::begin(kCuentas));
}

// The demo branch with the big menu, made once beside it.
const QString& sucursalConMenuGrande()
{
    static const QString archivo = [] {
        QString script = QString("INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu, Orden) "
                                 "VALUES (30, 'Doscientos', 30), (31, 'Los demas', 31);"
                                 "INSERT INTO SubmenuxMenu (Id_Menu, id_submenu) VALUES (1, 30), (1, 31);");
        for (int i = 0; i < kProductos; ++i) {
            const int id = kPrimerProducto + i;
            script += QString("INSERT INTO Producto (ID_Producto, Nombre_Boton, Nombre_Completo, ID_Grupo_Impresoras) "
                              "VALUES (%1, 'Producto %2', 'Producto de prueba %2', 1);"
                              "INSERT INTO ImpuestosXProducto (ID_Producto, ID_Impuesto) VALUES (%1, 1);"
                              "INSERT INTO ProductosXMenu (Id_Menu, ID_Producto, Precio_Producto) VALUES (1, %1, 116);"
                              "INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (%3, %1);")
                          .arg(id)
                          .arg(i)
                          .arg(i < kEnElSubMenu ? 30 : 31);
        }
        for (const int lineas : kCuentas) {
            const int folio = folioDeCuentaDe(lineas);
            script += QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) "
                              "VALUES (%1, 1, %2, 1);"
                              "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 1, 1);")
                          .arg(folio)
                          .arg(60 + folio - kFolio);
            for (int i = 0; i < lineas; ++i)
                script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, "
                                  "Num_Cuenta, ID_Producto, Nombre_Cuenta, Precio_Neto) "
                                  "VALUES (%1, %2, 1, 1, %3, 'Producto', 100);")
                              .arg(folio * 100 + i)
                              .arg(folio)
                              .arg(kPrimerProducto + i % kEnElSubMenu);
        }
        return demoBranchWith("MENU_GRANDE.db", script);
    }();
    return archivo;
}

void Productos_MostrarSubMenu(benchmark::State& state)
{
    frmComanda& pantalla = comandaEnPantalla(sucursalConMenuGrande(), kFolio);
    auto mostrar = [&pantalla] { pantalla.MostrarProductosSubMenu(QStringLiteral("30")); };
    state.counters["sentencias"] = sentencias(mostrar);
    for (auto _ : state)
        mostrar();
    state.counters["botones"] = static_cast<double>(pantalla.cmdProductos.size());
    dejarComanda();
}
BENCHMARK(Productos_MostrarSubMenu)->Unit(benchmark::kMillisecond);

void Productos_Pulsar(benchmark::State& state)
{
    frmComanda& pantalla = comandaEnPantalla(sucursalConMenuGrande(), kFolio);
    pantalla.MostrarProductosSubMenu(QStringLiteral("30"));
    QPushButton* boton = pantalla.cmdProductos[0];
    state.counters["sentencias"] = sentencias([boton] { boton->click(); });
    for (auto _ : state) {
        if (pantalla.fpsComanda->maxRows() > 2 * kLineas) {
            state.PauseTiming();
            pantalla.MostrarProductosComandaActual();
            state.ResumeTiming();
        }
        boton->click();
    }
    dejarComanda();
}
BENCHMARK(Productos_Pulsar)->Unit(benchmark::kMillisecond);

// The account shown again once the presses have added 20 lines to it.
void Productos_PulsarEnCuentaDe(benchmark::State& state)
{
    const int lineas = static_cast<int>(state.range(0));
    frmComanda& pantalla = comandaEnPantalla(sucursalConMenuGrande(), folioDeCuentaDe(lineas));
    pantalla.MostrarProductosSubMenu(QStringLiteral("30"));
    QPushButton* boton = pantalla.cmdProductos[0];
    state.counters["sentencias"] = sentencias([boton] { boton->click(); });
    for (auto _ : state) {
        if (pantalla.fpsComanda->maxRows() >= lineas + 20) {
            state.PauseTiming();
            pantalla.MostrarProductosComandaActual();
            state.ResumeTiming();
        }
        boton->click();
    }
    dejarComanda();
}
BENCHMARK(Productos_PulsarEnCuentaDe)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void Productos_Buscar(benchmark::State& state)
{
    aplicacion();
    conectarA(sucursalConMenuGrande());
    kalvo.MnTerminal = 1;
    auto* pantalla = new frmResultBusqueda;
    // "Producto de prueba 12" is in 111 names; "de prueba" in every one.
    pantalla->MsCadenaABuscar =
        state.range(0) == 0 ? QStringLiteral("Producto de prueba 12") : QStringLiteral("de prueba");
    auto buscar = [pantalla] {
        pantalla->show();  // each showing runs the search
        pantalla->hide();
    };
    state.counters["sentencias"] = sentencias(buscar);
    for (auto _ : state)
        buscar();
    state.counters["encontrados"] = pantalla->fpsResultados->maxRows();
    Unload(pantalla);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conectarA(demoBranchFile());
}
BENCHMARK(Productos_Buscar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

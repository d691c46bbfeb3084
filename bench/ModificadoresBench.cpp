// Modifiers on an account of 60 lines: the demo's tacos, whose group of 11
// modifiers is made to open by itself, alone in a submenu.
//   Modificadores_PulsarProducto    a press of the tacos' button: the line
//                                   added and the modifier panel opened
//   Modificadores_PulsarModificador one press of a modifier button
// The counter "sentencias" is the number of statements a press runs on the
// engine.

#include "DemoBranch.h"

#include "order/frmComanda.h"
#include "platform/Grid.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

namespace {

constexpr int kFolio = 6200;
constexpr int kTacos = 20;
constexpr int kLineas = 60;

const QString& sucursalConTacos()
{
    static const QString archivo = [] {
        QString script = QString("UPDATE Grupo_Modificadores SET Fluir_Automatico = 1 WHERE ID_Grupo_Modificadores = 5;"
                                 "INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu, Orden) VALUES (30, 'Tacos', 30);"
                                 "INSERT INTO SubmenuxMenu (Id_Menu, id_submenu) VALUES (1, 30);"
                                 "INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (30, %2);"
                                 "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) "
                                 "VALUES (%1, 1, 62, 1);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 1, 1);")
                             .arg(kFolio)
                             .arg(kTacos);
        for (int i = 0; i < kLineas; ++i)
            script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                              "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (%1, %2, 1, 1, %3, 'Tacos', 100);")
                          .arg(kFolio * 100 + i)
                          .arg(kFolio)
                          .arg(kTacos);
        return demoBranchWith("TACOS.db", script);
    }();
    return archivo;
}

// The account shown again once the presses have doubled it.
void mantenerLaCuenta(benchmark::State& state, frmComanda& pantalla, QPushButton* producto)
{
    if (pantalla.fpsComanda->maxRows() <= 2 * kLineas)
        return;
    state.PauseTiming();
    pantalla.MostrarProductosComandaActual();
    producto->click();
    state.ResumeTiming();
}

void Modificadores_PulsarProducto(benchmark::State& state)
{
    frmComanda& pantalla = comandaEnPantalla(sucursalConTacos(), kFolio);
    pantalla.MostrarProductosSubMenu(QStringLiteral("30"));
    QPushButton* producto = pantalla.cmdProductos[0];
    state.counters["sentencias"] = sentencias([producto] { producto->click(); });
    for (auto _ : state) {
        mantenerLaCuenta(state, pantalla, producto);
        producto->click();
    }
    state.counters["panel"] = pantalla.fraModificadores->isVisibleTo(&pantalla) ? 1 : 0;
    dejarComanda();
}
BENCHMARK(Modificadores_PulsarProducto)->Unit(benchmark::kMillisecond);

void Modificadores_PulsarModificador(benchmark::State& state)
{
    frmComanda& pantalla = comandaEnPantalla(sucursalConTacos(), kFolio);
    pantalla.MostrarProductosSubMenu(QStringLiteral("30"));
    QPushButton* producto = pantalla.cmdProductos[0];
    producto->click();
    QPushButton* modificador = pantalla.cmdModificadores[1];
    state.counters["sentencias"] = sentencias([modificador] { modificador->click(); });
    for (auto _ : state) {
        mantenerLaCuenta(state, pantalla, producto);
        modificador->click();
    }
    dejarComanda();
}
BENCHMARK(Modificadores_PulsarModificador)->Unit(benchmark::kMillisecond);

} // namespace

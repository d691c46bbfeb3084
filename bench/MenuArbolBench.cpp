// The menu tree on a big menu: terminal 1's menu cut to 125 submenus, 12 of
// them fixed, and 40 packages, on an account of 60 lines.
//   MenuArbol_Todos     a press of "TODOS": the pop-up's first page (126
//                       buttons) and the fixed bar's slots built again
//   MenuArbol_Paquetes  a press of "PAQUETES": the same, and the 40 packages
//                       with their counts on the package panel
// The counter "sentencias" is the number of statements a press runs on the
// engine, "creados" the buttons the timed presses created.

#include "DemoBranch.h"

#include "order/frmComanda.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

namespace {

constexpr int kFolio = 6100;
constexpr int kPrimerPaquete = 20000;
constexpr int kPaquetes = 40;
constexpr int kLineas = 60;

// The demo branch with the big menu tree, made once beside it.
const QString& sucursalConArbolGrande()
{
    static const QString archivo = [] {
        QString script = QString("DELETE FROM SubmenuxMenu WHERE Id_Menu = 1 AND id_submenu > 215;"
                                 "UPDATE SubMenu SET Submenu_Fijo = 1 WHERE ID_SubMenu BETWEEN 101 AND 112;"
                                 "UPDATE SubMenu SET Submenu_Fijo = 0 WHERE ID_SubMenu < 100;"
                                 "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) "
                                 "VALUES (%1, 1, 61, 1);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 1, 1);")
                             .arg(kFolio);
        for (int i = 0; i < kPaquetes; ++i)
            script += QString("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete, ID_Grupo_Impresoras) "
                              "VALUES (%1, 'Paquete %2', 1, 4);")
                          .arg(kPrimerPaquete + i)
                          .arg(i);
        for (int i = 0; i < kLineas; ++i)
            script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                              "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (%1, %2, 1, 1, %3, 'Paquete', 100);")
                          .arg(kFolio * 100 + i)
                          .arg(kFolio)
                          .arg(kPrimerPaquete + i % kPaquetes);
        return demoBranchWith("ARBOL_GRANDE.db", script);
    }();
    return archivo;
}


int botones(const frmComanda& pantalla)
{
    return static_cast<int>(pantalla.findChildren<QPushButton*>().size());
}

void pulsarVarias(benchmark::State& state, int elemento)
{
    frmComanda& pantalla = comandaEnPantalla(sucursalConArbolGrande(), kFolio);
    QPushButton* boton = pantalla.cmdMenuFijo[elemento];
    boton->click();  // the first press creates the pop-up's buttons
    state.counters["sentencias"] = sentencias([boton] { boton->click(); });
    const int antes = botones(pantalla);
    for (auto _ : state)
        boton->click();
    state.counters["creados"] = botones(pantalla) - antes;
    state.counters["emergentes"] = static_cast<double>(pantalla.cmdMenu.size());
    dejarComanda();
}

void MenuArbol_Todos(benchmark::State& state)
{
    pulsarVarias(state, 0);
}
BENCHMARK(MenuArbol_Todos)->Unit(benchmark::kMillisecond);

void MenuArbol_Paquetes(benchmark::State& state)
{
    pulsarVarias(state, 1);
}
BENCHMARK(MenuArbol_Paquetes)->Unit(benchmark::kMillisecond);

} // namespace

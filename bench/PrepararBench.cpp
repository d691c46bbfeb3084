// "Preparar" on 20 selected new lines of the demo's table 13, each with two
// modifiers and a note: 10 on the hot kitchen (one printer), 10 on the
// kitchen and bar (two printers). The press writes one INSERT…SELECT per
// grid row (80), then hands the table to the server. Counters: the
// statements the engine runs for one press ("sentencias"), the rows the
// press puts in the dispatch table ("renglones_despacho") and the kitchen
// jobs it queues ("trabajos").

#include "DemoBranch.h"
#include "LineaDeCeldas.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int kLineas = 20;

// Forgets the jobs of the last press and puts the 20 lines, selected, on the grid again.
void prepararCorrida(frmComanda& pantalla)
{
    MoConexion().execute("DELETE FROM Cola_Cocina");
    MoConexion().execute("DELETE FROM Cola_Cocina_Texto");
    LineasDeComanda& lineas = pantalla.lineas();
    lineas.cargar({});
    auto agregar = [&lineas](const QStringList& celdas) { lineas.agregar(LineaDeCeldas(celdas)); };
    //             folio kind  id   text                 price state group net     section mark course
    for (int linea = 0; linea < kLineas; ++linea) {
        const bool dosImpresoras = linea % 2 == 1;
        agregar({"0", "P", dosImpresoras ? "10" : "1", dosImpresoras ? "Guacamole" : "Arrachera", "98", "",
                 dosImpresoras ? "4" : "1", "84.4828", "", "", "1"});
        agregar({"0", "M", "2", "    Término medio", "0", "1", "", "", "", "1", "1"});
        agregar({"0", "M", "16", "    Extra queso", "18", "1", "", "", "", "1", "1"});
        agregar({"0", "C", "0", "    Sin sal", "0", "1", "", "", "", "0", "1"});
    }
    lineas.seleccionar(1, lineas.renglones(), true);
}

void Preparar_20LineasConModificadoresYNota(benchmark::State& state)
{
    aplicacion();
    demoBranchFile();
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MsMesa = "13";
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(1004);
    pantalla.Control(1);
    pantalla.DatosEmpleado();

    prepararCorrida(pantalla);
    state.counters["sentencias"] = sentencias([&pantalla] { pantalla.cmdPreparar->click(); });
    state.counters["trabajos"] = NumeroDeCampo("COUNT(*)", "Cola_Cocina", {});
    state.counters["renglones_despacho"] = NumeroDeCampo("COUNT(*)", "Cola_Cocina_Texto", "Renglon > 4")
                                           - NumeroDeCampo("COUNT(*)", "Cola_Cocina", {});  // less the course titles
    for (auto _ : state) {
        state.PauseTiming();
        prepararCorrida(pantalla);
        state.ResumeTiming();
        pantalla.cmdPreparar->click();
    }
    forms::unload<frmComanda>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(Preparar_20LineasConModificadoresYNota)->Unit(benchmark::kMillisecond);

} // namespace

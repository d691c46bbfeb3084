// The bill of a long account into the spool folder: 60 lines of 40
// products (20 ordered twice), with the footers (function 16), the loyalty
// invitation (19), subtotal and tax (23) and the visit code (26), at 40
// characters. ImprimirCuenta whole: the ticket printer, the item rows, the
// head and its parameters, the totals' queries, the job written and
// renamed. The counter "sentencias" is the number of statements it runs on
// the engine.

#include "DemoBranch.h"

#include "core/Kalvo_Term_Globales.h"
#include "platform/CtlSpooler.h"
#include "tickets/ImprimirCuenta.h"

#include <benchmark/benchmark.h>


namespace {

constexpr int kFolio = 6000;

// The demo branch with the long account, made once beside it.
const QString& sucursalConCuentaDe60Lineas()
{
    static const QString archivo = [] {
        QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes) "
                                 "VALUES (%1, 1, 60, 1, 8);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 1, 1);"
                                 "INSERT INTO Parametros (Id_Parametro, Valor_Cad) VALUES "
                                 "('QOR_MORENDALO1', 'Visite Morendalo');")
                             .arg(kFolio);
        script += lineasConImpuesto(kFolio, 60);
        return demoBranchWith("CUENTA_IMPRESA.db", script);
    }();
    return archivo;
}

void Cuenta_ImprimirCuentaDe60Lineas(benchmark::State& state)
{
    conectarA(sucursalConCuentaDe60Lineas());
    kalvo.MnTerminal = 1;
    kalvo.MnAnchoTicket = 40;
    kalvo.MsStore = "12";
    kalvo.MsNombreEmpleado = "Ana García López";
    for (int funcion : {16, 19, 23, 26})
        kalvo.MbFunciones[funcion] = true;
    CtlSpooler impresion(1);
    const auto imprimir = [&impresion] {
        if (!ImprimirCuenta(impresion, {kFolio, 1, 1}, false))
            std::abort();
    };
    state.counters["sentencias"] = sentencias(imprimir);
    for (auto _ : state) {
        imprimir();
        state.PauseTiming();
        quitarTrabajosDelSpool();
        state.ResumeTiming();
    }
    quitarTrabajosDelSpool();
    for (int funcion : {16, 19, 23, 26})
        kalvo.MbFunciones[funcion] = false;
    conectarA(demoBranchFile());
}
BENCHMARK(Cuenta_ImprimirCuentaDe60Lineas)->Unit(benchmark::kMillisecond);

} // namespace

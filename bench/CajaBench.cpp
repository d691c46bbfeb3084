// The cashier screen opening on a long account in a branch with a year of
// history: 60 lines with a tax row each, two modifiers with their tax on
// every fifth line, and three recorded payments (one with a tip). Timed from
// the screen's load (the payment types) through its three numbers (the
// account) to the screen shown with its guest count. The counter
// "sentencias" is the number of statements one opening runs on the engine.

#include "DemoBranch.h"
#include "SucursalDeUnAnio.h"

#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "payments/frmCaja.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>

#include <cstdlib>

namespace {

constexpr int kFolio = 900001;

// A copy of the year's branch with the long account, made once beside it.
const QString& anioConCuentaLarga()
{
    static const QString archivo = [] {
        QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, "
                                 "CantHuespedes) VALUES (%1, 1, 61, 'N', 1, 1, 6);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones, Total) "
                                 "VALUES (%1, 1, 1, 1, 7412.4);"
                                 "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, "
                                 "ID_Tipo_Pago, Propina, Referencia) VALUES (%1, 1, 1, 1, 1000, 1, 0, NULL), "
                                 "(%1, 1, 1, 1, 1500, 2, 120, '4521'), (%1, 1, 1, 1, 500, 3, 0, NULL);")
                             .arg(kFolio);
        script += lineasConImpuesto(kFolio, 60);
        for (int linea = 0; linea < 60; linea += 5)
            script += QString("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
                              "Impuesto_Modificador, Texto_Modificador) VALUES "
                              "(%1, 16, 18, 2.4828, 'Extra queso'), (%1, 18, 22, 3.0345, 'Extra tocino');")
                          .arg(kFolio * 1000 + linea);
        return anioCon("CAJA_ANIO.db", script);
    }();
    return archivo;
}

void Caja_AbrirCuentaDe60LineasConUnAnioDeHistoria(benchmark::State& state)
{
    aplicacion();
    conectarA(anioConCuentaLarga());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    const auto abrir = [] {
        QPointer<frmCaja> caja = new frmCaja;
        caja->Numero_Comanda(kFolio);
        caja->Numero_Control(1);
        caja->Numero_Cuenta(1);
        caja->show();
        return caja;
    };
    const auto cerrar = [](QPointer<frmCaja> caja) {
        Unload(caja);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    state.counters["sentencias"] = sentencias([&] { cerrar(abrir()); });
    for (auto _ : state) {
        QPointer<frmCaja> caja = abrir();
        state.PauseTiming();
        if (caja->fpsComanda->maxRows() != 8)
            std::abort();
        cerrar(caja);
        state.ResumeTiming();
    }
    conectarA(demoBranchFile());
}
BENCHMARK(Caja_AbrirCuentaDe60LineasConUnAnioDeHistoria)->Unit(benchmark::kMillisecond);

} // namespace

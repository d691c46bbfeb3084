// The open-tables screen on a busy evening: 300 open orders over three
// terminals and 40 more waiters. Its refresh for an employee (DatosEmpleado
// and Llenar_Spread) with permission 42 (every table) and without it (his
// own), and "Ver mesa" from the press to the order screen shown. The counter
// "sentencias" is the number of statements one action runs on the engine.

#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tables/frmMesasAbiertas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>

#include <functional>

namespace {

constexpr int kOrdenes = 300;
constexpr int kMeseros = 40;
constexpr qint16 kPrimerMesero = 101;  // holds no permission 42
constexpr qint16 kGerente = 1;         // holds permission 42

// The busy branch's database file, made once beside the demo branch.
const QString& sucursalOcupada()
{
    static const QString archivo = [] {
        const QString demo = demoBranchFile();
        const QString ocupada = QFileInfo(demo).absolutePath() + "/OCUPADA.db";
        sqlite_engine::createDemoDatabase(ocupada);
        sqlite_engine::SqliteConnection conexion;
        conexion.openFile(ocupada, false);
        QString script = "BEGIN;";
        for (int i = 0; i < kMeseros; ++i)
            script += QString("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, "
                              "Apellido_Materno) VALUES (%1, 'MESERO%1', 'Mesero', 'Número', '%1');"
                              "INSERT INTO EmpleadosXGrupo VALUES (%1, 2);")
                          .arg(kPrimerMesero + i);
        for (int i = 0; i < kOrdenes; ++i) {
            const int folio = 5001 + i;
            const int control = 1 + i % 3;
            script += QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, CantHuespedes, "
                              "fecha_trabajo) VALUES (%1, %2, %3, 'N', %4, %5, strftime('%d%m%Y', 'now'));"
                              "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones, Total) "
                              "VALUES (%1, %2, 1, %6, %7);")
                          .arg(folio)
                          .arg(control)
                          .arg(100 + i)
                          .arg(kPrimerMesero + i % kMeseros)
                          .arg(1 + i % 6)
                          .arg(i % 4 == 0 ? 1 : 0)
                          .arg(150.5 + i);
        }
        conexion.executeScript(script + "COMMIT;");
        return ocupada;
    }();
    return archivo;
}

// Connects the station to the busy branch for its life, then back to the demo branch.
class EnSucursalOcupada {
public:
    EnSucursalOcupada()
    {
        aplicacion();
        conectarA(sucursalOcupada());
        kalvo.MnTerminal = 1;
        if (kalvo.MnAnchoPantalla == 0)
            ConfigurarPantalla(nullptr);
        RegistrarPantallasMesas();
        RegistrarPantallasComanda();
    }
    ~EnSucursalOcupada()
    {
        forms::unload<frmMesasAbiertas>();
        forms::unload<frmComanda>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        conectarA(demoBranchFile());
    }
};

void MesasAbiertas_DatosEmpleadoYLlenar(benchmark::State& state)
{
    const EnSucursalOcupada sucursal;
    kalvo.MnIDEmpleado = static_cast<qint16>(state.range(0));
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    mesas.mostrar();
    auto refrescar = [&mesas] {
        mesas.DatosEmpleado();
        mesas.Llenar_Spread();
    };
    state.counters["sentencias"] = sentencias(refrescar);
    for (auto _ : state)
        refrescar();
    state.counters["mesas"] = mesas.sprMesas->maxRows();
}
BENCHMARK(MesasAbiertas_DatosEmpleadoYLlenar)->Arg(kGerente)->Arg(kPrimerMesero)->Unit(benchmark::kMillisecond);

void MesasAbiertas_VerMesa(benchmark::State& state)
{
    const EnSucursalOcupada sucursal;
    kalvo.MnIDEmpleado = kGerente;
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    mesas.DatosEmpleado();
    // The screen back in front with a table touched, as the waiter finds it.
    auto preparar = [&mesas] {
        MoConexion().execute("UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=5150");
        mesas.mostrar();
        mesas.sprMesas->setActiveCell(1, mesas.sprMesas->searchCol(1, "5150"));
    };
    preparar();
    state.counters["sentencias"] = sentencias([&mesas] { mesas.cmdVer[0]->click(); });
    for (auto _ : state) {
        state.PauseTiming();
        preparar();
        state.ResumeTiming();
        mesas.cmdVer[0]->click();
    }
}
BENCHMARK(MesasAbiertas_VerMesa)->Unit(benchmark::kMillisecond);

} // namespace

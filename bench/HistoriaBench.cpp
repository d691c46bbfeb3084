// The statements of the table screens, sign-in and sign-out that read
// Comanda by anything but its key, on the demo branch and on the same branch
// grown to a year (SucursalDeUnAnio.h), side by side: each should take as
// long on either. Run through the station's statement layer.

#include "DemoBranch.h"
#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QString>
#include <QVariantList>

#include <string>

namespace {

// One measured statement: escribe picks execute over query, and parametros are bound to its ?
// marks in order.
struct Sentencia {
    const char* nombre;
    QString sql;
    QVariantList parametros;
    bool escribe;
};

// Each entry becomes two benchmarks, one on the demo file and one on the year file.
const Sentencia kSentencias[] = {
    {"mesas_abiertas_con_42", "SELECT * FROM Vw_MesasAbiertas ORDER BY Num_Mesa", {}, false},
    {"mesas_abiertas_propias", "SELECT * FROM Vw_MesasAbiertas WHERE ID_Empleado=2 ORDER BY Num_Mesa", {}, false},
    {"mesa_ocupada", "SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=?", {12}, false},
    {"siguiente_mesa", "SELECT MAX(Num_Mesa) + 1 FROM vw_mesasabiertas", {}, false},
    {"liberar_las_del_empleado", "UPDATE Comanda SET EnUsoPor=0 WHERE EnUsoPor=4", {}, true},
    {"mesas_cerradas", "SELECT * FROM Vw_MesasCerradas ", {}, false},
    {"mesas_en_cero",
     "SELECT ID_Comanda,Num_Mesa,Nombre_Empleado,Fecha_apertura,Control FROM Comanda,Empleado WHERE "
     "Comanda.ID_Empleado=Empleado.ID_Empleado AND Abierta=1 AND NOT EXISTS (SELECT 1 FROM ProductosXCuenta WHERE "
     "ProductosXCuenta.ID_Comanda=Comanda.ID_Comanda AND ProductosXCuenta.Control=Comanda.Control AND "
     "ID_Tipo_Anulacion IS NULL)",
     {}, false},
    {"ultima_fecha_de_trabajo",
     "SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as "
     "yyyymmdd FROM Comanda ORDER BY id_comanda DESC",
     {}, false},
};

void Historia(benchmark::State& state, const Sentencia& sentencia, bool anio)
{
    conectarA(anio ? sucursalDeUnAnio() : demoBranchFile());
    // Stays 0 for writing statements, since only queries report rows.
    int filas = 0;
    for (auto _ : state) {
        if (sentencia.escribe) {
            MoConexion().execute(sentencia.sql, sentencia.parametros);
        } else {
            const auto resultado = MoConexion().query(sentencia.sql, sentencia.parametros);
            // Each iteration overwrites it, so the counter shows the row count of the last run.
            filas = resultado->recordCount();
        }
    }
    state.counters["filas"] = filas;
    // Size in bytes divided by 1048576; a file of 52428800 bytes reports 50.
    state.counters["MiB"] = double(QFileInfo(anio ? sucursalDeUnAnio() : demoBranchFile()).size()) / (1 << 20);
    // Reconnects to the demo file so the next benchmark does not inherit the year file.
    conectarA(demoBranchFile());
}

// Runs during static initialisation, so every benchmark is registered before the benchmark runner
// lists them; names look like "Historia/mesa_ocupada/anio".
[[maybe_unused]] const bool registradas = [] {
    for (const Sentencia& sentencia : kSentencias)
        for (const bool anio : {false, true}) {
            const std::string nombre = std::string("Historia/") + sentencia.nombre + (anio ? "/anio" : "/demo");
            // Capturing sentencia by reference holds because kSentencias has static storage
            // duration.
            benchmark::RegisterBenchmark(nombre.c_str(),
                                         [&sentencia, anio](benchmark::State& state) { Historia(state, sentencia, anio); })
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

} // namespace

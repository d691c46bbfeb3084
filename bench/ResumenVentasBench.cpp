// The sales per employee of one waiter, on the demo branch and on the branch
// grown to a year (SucursalDeUnAnio.h) on its last work date: each of the
// three statements the screen runs, then the three together. Each should
// take as long on either branch.

#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// The screen's statements, %1 the waiter, shown and signed in.
const std::pair<const char*, QString> kSentencias[] = {
    {"ventas", "SELECT Nombre_Categoria,Precio+Impuestos+Modificadores FROM Vw_Resumen_Ventas WHERE ID_Empleado=%1"},
    {"huespedes",
     "SELECT SUM(CantHuespedes) HUESPEDES FROM Comanda WHERE Fecha_Trabajo=(SELECT Valor_Cad FROM parametros WHERE "
     "Id_parametro='FECHA_TRABAJO') AND ID_Empleado=%1"},
    {"permiso", "SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=%1 AND ID_Permiso= 46"},
};

int Ejecutar(const QString& sql, qint16 mesero)
{
    return MoConexion().query(sql.arg(mesero))->recordCount();
}

[[maybe_unused]] const bool registradas = [] {
    for (const bool anio : {false, true}) {
        const std::string sucursal = anio ? "/anio" : "/demo";
        const auto medir = [anio](std::function<int(qint16)> paso) {
            return [anio, paso](benchmark::State& state) { EnSucursal(state, anio, paso); };
        };
        for (const auto& [nombre, sql] : kSentencias)
            benchmark::RegisterBenchmark(("ResumenVentas/" + std::string(nombre) + sucursal).c_str(),
                                         medir([sql](qint16 mesero) { return Ejecutar(sql, mesero); }))
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ResumenVentas/pantalla" + sucursal).c_str(), medir([](qint16 mesero) {
                                         int filas = 0;
                                         for (const auto& sentencia : kSentencias)
                                             filas += Ejecutar(sentencia.second, mesero);
                                         return filas;
                                     }))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

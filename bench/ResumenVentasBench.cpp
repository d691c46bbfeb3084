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
    std::vector<std::pair<std::string, std::function<int(qint16)>>> pasos;
    for (const auto& [nombre, sql] : kSentencias)
        pasos.emplace_back(nombre, [sql](qint16 mesero) { return Ejecutar(sql, mesero); });
    RegistrarEnSucursales("ResumenVentas", pasos, "pantalla");
    return true;
}();

} // namespace

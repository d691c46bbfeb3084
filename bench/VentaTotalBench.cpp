// The day sales report's nine statements, on the demo branch and on the
// branch grown to a year (SucursalDeUnAnio.h) on its last work date: each
// alone, then the nine together. Each should take as long on either branch.

#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>

namespace {

const std::pair<const char*, const char*> kSentencias[] = {
    {"fecha", "SELECT Valor_Cad FROM parametros WHERE id_parametro='FECHA_TRABAJO'"},
    {"ventas", "SELECT Nombre_Categoria, Precio as Monto, Total FROM Vw_Total_Ventas"},
    {"pagos", "SELECT Nombre_Tipo_Pago, ISNULL(Monto,0)+ISNULL(Propina,0) as Monto, isnull(Propina,0) as Propina "
              "FROM Vw_Total_Pagos"},
    {"totales", "SELECT isnull(SUM(Total),0) as Monto, isnull(SUM(Impuestos),0) as impuesto FROM Vw_Total_Ventas"},
    {"tarjetas", "SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'T'"},
    {"efectivo", "SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'E'"},
    {"cortesias", "SELECT * FROM Vw_Cortesias_Totales"},
    {"huespedes", "select Cantidad from Vw_HuespedesXDia where fecha_trabajo=(select valor_cad from parametros where "
                  "id_parametro='fecha_trabajo')"},
    {"cubiertos", "select Cantidad from Vw_CubiertosXDia where fecha_trabajo=(select valor_cad from parametros where "
                  "id_parametro='fecha_trabajo')"},
};

int Ejecutar(const char* sql)
{
    return MoConexion().query(QString::fromUtf8(sql))->recordCount();
}

[[maybe_unused]] const bool registradas = [] {
    std::vector<std::pair<std::string, std::function<int(qint16)>>> pasos;
    for (const auto& [nombre, sql] : kSentencias)
        pasos.emplace_back(nombre, [sql](qint16) { return Ejecutar(sql); });
    RegistrarEnSucursales("VentaTotal", pasos, "nueve");
    return true;
}();

} // namespace

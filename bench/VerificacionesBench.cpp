// The waiter's verification and the exit verification of one waiter, on the
// demo branch and on the branch grown to a year (SucursalDeUnAnio.h) printing
// its last work date: each statement the two reports run, then each whole
// report into the spool folder; and the loads of the payment adjustment and
// the payments summary for a waiter (his own payments) and for Ana (65:
// everyone's). Each should take as long on either branch.

#include "DemoBranch.h"
#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "manager/frmResumen.h"
#include "payments/FrmAjustarPropinas.h"
#include "platform/CtlSpooler.h"
#include "tickets/VerificacionEmpleado.h"
#include "tickets/VerificacionSalida.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string>

namespace {

const QString kDelDia = "Fecha_Trabajo=(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO')";

// The reports' statements, %1 the employee.
const std::pair<const char*, QString> kSentencias[] = {
    {"nombre", "SELECT Nombre_Empleado + ' ' + Apellido_Paterno FROM Empleado WHERE ID_Empleado=%1"},
    {"ventas",
     "SELECT SUM(Mesas) AS Mesas, SUM(Huespedes) AS Huespedes, SUM(Venta) AS Venta, SUM(Venta_neta) AS Venta_Neta, "
     "SUM(prop_rep) AS PROP_REP, SUM(PROPINA) AS Propina, SUM(prop_com) AS Prop_com, SUM(Balance) AS Balance, "
     "Nombre_empleado FROM Vw_ControlPropina WHERE "
         + kDelDia + " AND ID_Empleado=%1 GROUP BY Nombre_Empleado"},
    {"resumen_pagos", "SELECT Nombre_Tipo_Pago, Total, Propina FROM Vw_Resumen_Pagos WHERE ID_Empleado=%1"},
    {"pagos_realizados", "SELECT MESA, TIPO, PAGO, PROPINA FROM Vw_Ajuste_Pagos WHERE id_empleado=%1 ORDER BY TIPO, MESA"},
    {"entradas_y_minutos",
     "SELECT COUNT(*) AS Entradas, SUM(minutos) AS Minutos FROM vw_detallehoras WHERE Fecha_Trabajo=(SELECT Valor_Cad "
     "FROM Parametros WHERE Id_Parametro='fecha_trabajo') AND ID_Empleado=%1"},
    {"detalle_de_horas",
     "SELECT Departamento, Hora_Inicio, Hora_Final, Minutos FROM Vw_DetalleHoras WHERE " + kDelDia
         + " AND id_empleado=%1"},
};

// One load of the screen as the utilities menu shows it (the summary's rows
// built as it first shows), unloaded; its rows, and statements per load.
template <class Pantalla>
void CargarPantalla(benchmark::State& state, bool anio, qint16 empleado)
{
    aplicacion();
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    kalvo.MnTerminal = 1;
    conectarA(anio ? anioDeReportes() : demoBranchFile());
    kalvo.MnIDEmpleado = empleado;
    int filas = 0;
    int porCarga = 0;
    for (auto _ : state) {
        porCarga = sentencias([&] {
            Pantalla& pantalla = forms::get<Pantalla>();
            pantalla.mostrar();
            filas = pantalla.ListaDeMantenimiento::sprMesas->maxRows();
            forms::unload<Pantalla>();
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["filas"] = filas;
    state.counters["sentencias"] = porCarga;
    conectarA(demoBranchFile());
}

[[maybe_unused]] const bool registradas = [] {
    for (const bool anio : {false, true}) {
        const std::string sucursal = anio ? "/anio" : "/demo";
        for (const auto& [nombre, sql] : kSentencias)
            benchmark::RegisterBenchmark(("Verificaciones/" + std::string(nombre) + sucursal).c_str(),
                                         [sql, anio](benchmark::State& state) {
                                             EnSucursal(state, anio, [&sql](qint16 mesero) {
                                                 return MoConexion().query(sql.arg(mesero))->recordCount();
                                             });
                                         })
                ->Unit(benchmark::kMicrosecond);
        const auto reporte = [anio](void (*imprimir)(CtlSpooler&, qint16)) {
            return [anio, imprimir](benchmark::State& state) {
                kalvo.MnTerminal = 1;
                kalvo.MnAnchoTicket = 32;
                CtlSpooler impresion(kalvo.MnTerminal);
                EnSucursal(state, anio, [&](qint16 mesero) {
                    imprimir(impresion, mesero);
                    return 0;
                });
            };
        };
        benchmark::RegisterBenchmark(("Verificaciones/ImprimirVerificacionEmpleado" + sucursal).c_str(),
                                     reporte(&ImprimirVerificacionEmpleado))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Verificaciones/ImprimirVerificacionSalida" + sucursal).c_str(),
                                     reporte(&ImprimirVerificacionSalida))
            ->Unit(benchmark::kMillisecond);
        const qint16 mesero = anio ? kPrimerMeseroDelAnio : kMeseroDemo;
        for (const auto& [quien, empleado] : {std::pair{"/mesero", mesero}, std::pair{"/con65", qint16(1)}}) {
            benchmark::RegisterBenchmark(("AjustarPropinas/Cargar" + sucursal + quien).c_str(),
                                         [anio, empleado](benchmark::State& state) {
                                             CargarPantalla<FrmAjustarPropinas>(state, anio, empleado);
                                         })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("ResumenPagos/Cargar" + sucursal + quien).c_str(),
                                         [anio, empleado](benchmark::State& state) {
                                             CargarPantalla<frmResumen>(state, anio, empleado);
                                         })
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace

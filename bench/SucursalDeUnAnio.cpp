/*
 * Builds, once per process, a branch database holding a year of history beside the demo branch,
 * and registers benchmarks that time a step on both branches. sucursalDeUnAnio makes ANIO.db with
 * createDemoDatabase and fills it with one script. anioCon copies that file under another name and
 * applies an extra script. anioDeReportes is such a copy whose work date is the latest day of
 * history. RegistrarEnSucursales registers each step, plus all of them summed, once per branch;
 * EnSucursal connects to the chosen branch, runs the step each iteration and reconnects to the
 * demo branch afterwards.
 */
#include "SucursalDeUnAnio.h"

#include "DemoBranch.h"

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

// 110000 closed orders over 365 days is about 301 a day; with 8 lines each that makes 880000
// lines, numbered from kPrimeraLinea.
constexpr int kCerradas = 110000;
constexpr int kDias = 365;
constexpr int kLineasPorComanda = 8;
// The open orders' lines are numbered right after the closed ones, from kPrimeraLinea + 880000, so
// the two ranges never overlap.
constexpr int kAbiertas = 300;
constexpr int kMeseros = 40;
// Closed orders take folios 2000000 to 2109999 and open ones 3000000 to 3000299, so the two ranges
// stay apart.
constexpr int kPrimerFolioCerrado = 2000000;
constexpr int kPrimerFolioAbierto = 3000000;
constexpr int kPrimeraLinea = 5000000;

// Each statement fills one table from a run of numbers, in SQLite's own dialect.
QString historia()
{
    // QString::arg fills %1 to %9 in the order of the arg calls below; strftime's %d, %m, %Y, %H,
    // %M and %S have no digit, so they pass through unchanged. Closed order n lands on day 1 +
    // n*365/110000: order 0 on day 1 (yesterday), order 109999 on day 365. Each line repeats its
    // order's control, 1 + n%3, so the joins on ID_Comanda and Control match. Every 40th line gets
    // ID_Tipo_Anulacion 1, and every tenth open order is left without a line.
    return QString(R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %4 - 1)
INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno)
SELECT %5 + i, 'MESERO' || (%5 + i), 'Mesero', 'Número', CAST(%5 + i AS TEXT) FROM n;
INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) SELECT ID_Empleado, 2 FROM Empleado WHERE ID_Empleado >= %5;

CREATE TEMP TABLE Dia AS
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2)
SELECT i, date('now', 'localtime', '-' || i || ' days') AS d FROM n;

INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, Hora_Fin, Fecha_Trabajo)
SELECT 1000 + Dia.i * %4 + e.ID_Empleado - %5, e.ID_Empleado, 1, Dia.d || 'T12:00:00', Dia.d || 'T20:00:00',
       strftime('%d%m%Y', Dia.d)
FROM Dia, Empleado e WHERE e.ID_Empleado >= %5;

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)
INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_apertura,
                     Fecha_Cierre, CantHuespedes, fecha_trabajo)
SELECT %6 + n.i, 1 + n.i % 3, 1 + n.i % 300, 'N', %5 + n.i % %4, 0, 0, Dia.d || 'T13:00:00', Dia.d || 'T14:30:00',
       1 + n.i % 6, strftime('%d%m%Y', Dia.d)
FROM n JOIN Dia ON Dia.i = 1 + n.i * %2 / %1;

INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Pagada, Num_Impresiones, Total)
SELECT ID_Comanda, Control, 1, 1, 1, 928 FROM Comanda WHERE ID_Comanda >= %6;

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * %3 - 1)
INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta,
                              Precio_Neto, ID_Tipo_Anulacion, ID_Paquete)
SELECT %8 + i, %6 + i / %3, 1 + (i / %3) % 3, 1, 1, 'Arrachera', 100, CASE WHEN i % 40 = 0 THEN 1 END, NULL FROM n;

INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta)
SELECT ID_ProductosXCuenta, 16 FROM ProductosXCuenta WHERE ID_ProductosXCuenta >= %8;

INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago)
SELECT ID_Comanda, Control, 1, ID_Empleado, 628, 1 FROM Comanda WHERE ID_Comanda >= %6;
INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina)
SELECT ID_Comanda, Control, 1, ID_Empleado, 300, 2, 45 FROM Comanda WHERE ID_Comanda >= %6;

INSERT INTO Bitacora (FechaHora, ID_Empleado, Texto)
SELECT c.Fecha_apertura, c.ID_Empleado, 'Producto ingresado ' || p.ID_ProductosXCuenta
FROM ProductosXCuenta p JOIN Comanda c ON c.ID_Comanda = p.ID_Comanda AND c.Control = p.Control
WHERE p.ID_ProductosXCuenta >= %8;

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %9 - 1)
INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_apertura,
                     CantHuespedes, fecha_trabajo)
SELECT %7 + i, 1 + i % 3, 100 + i, 'N', %5 + i % %4, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'),
       1 + i % 6, strftime('%d%m%Y', 'now', 'localtime')
FROM n;

INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones, Total)
SELECT ID_Comanda, Control, 1, 0, 232 FROM Comanda WHERE ID_Comanda >= %7;

INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta,
                              Precio_Neto)
SELECT %8 + %1 * %3 + ID_Comanda - %7, ID_Comanda, Control, 1, 1, 'Arrachera', 200
FROM Comanda WHERE ID_Comanda >= %7 AND (ID_Comanda - %7) % 10 <> 0;

DROP TABLE Dia;
COMMIT;
)")
        .arg(kCerradas)
        .arg(kDias)
        .arg(kLineasPorComanda)
        .arg(kMeseros)
        .arg(kPrimerMeseroDelAnio)
        .arg(kPrimerFolioCerrado)
        .arg(kPrimerFolioAbierto)
        .arg(kPrimeraLinea)
        .arg(kAbiertas);
}

} // namespace

const QString& sucursalDeUnAnio()
{
    // Built on the first call only; later calls return the same path without touching the file.
    static const QString archivo = [] {
        const QString anio = QFileInfo(demoBranchFile()).absolutePath() + "/ANIO.db";
        sqlite_engine::createDemoDatabase(anio);
        sqlite_engine::SqliteConnection conexion;
        conexion.openFile(anio, false);
        conexion.executeScript(historia());
        return anio;
    }();
    return archivo;
}

QString anioCon(const QString& nombre, const QString& script)
{
    const QString copia = QFileInfo(sucursalDeUnAnio()).absolutePath() + "/" + nombre;
    // The old copy is removed first because QFile::copy does not overwrite an existing file, and a
    // failed copy aborts the run instead of letting benchmarks run without it.
    QFile::remove(copia);
    if (!QFile::copy(sucursalDeUnAnio(), copia))
        std::abort();
    sqlite_engine::SqliteConnection conexion;
    conexion.openFile(copia, false);
    // The extra script runs inside one transaction, so it must not carry its own BEGIN or COMMIT.
    conexion.executeScript("BEGIN;" + script + "COMMIT;");
    return copia;
}

const QString& anioDeReportes()
{
    // Day 1 of the history is yesterday, so setting FECHA_TRABAJO to yesterday, in the same
    // ddmmyyyy form as fecha_trabajo, makes the work date the last day with closed orders, about
    // 301 of them.
    static const QString archivo =
        anioCon("ANIO_REPORTES.db", "UPDATE Parametros SET Valor_Cad=strftime('%d%m%Y', 'now', 'localtime', '-1 day') "
                                    "WHERE Id_Parametro='FECHA_TRABAJO';");
    return archivo;
}

void EnSucursal(benchmark::State& state, bool anio, const std::function<int(qint16)>& paso)
{
    conectarA(anio ? anioDeReportes() : demoBranchFile());
    // On the year branch the first waiter serves every 40th order, about 2750 closed ones.
    const qint16 mesero = anio ? kPrimerMeseroDelAnio : kMeseroDemo;
    int filas = 0;
    for (auto _ : state)
        filas = paso(mesero);
    // Only the row count of the last iteration is kept as the counter.
    state.counters["filas"] = filas;
    // Reconnecting here lets benchmarks that follow find the demo branch as the current
    // connection.
    conectarA(demoBranchFile());
}

void RegistrarEnSucursales(const std::string& grupo,
                           const std::vector<std::pair<std::string, std::function<int(qint16)>>>& pasos,
                           const std::string& juntos)
{
    // Each step is registered as group/step/demo and group/step/anio, plus one more entry per
    // branch under juntos.
    for (const bool anio : {false, true}) {
        const std::string sucursal = anio ? "/anio" : "/demo";
        const auto registrar = [&](const std::string& nombre, const std::function<int(qint16)>& paso) {
            benchmark::RegisterBenchmark((grupo + "/" + nombre + sucursal).c_str(),
                                         [anio, paso](benchmark::State& state) { EnSucursal(state, anio, paso); })
                ->Unit(benchmark::kMicrosecond);
        };
        for (const auto& [nombre, paso] : pasos)
            registrar(nombre, paso);
        // pasos is captured by copy because the registered benchmark runs after this function
        // returns; its row counter is the sum of the steps' counts.
        registrar(juntos, [pasos](qint16 mesero) {
            int filas = 0;
            for (const auto& paso : pasos)
                filas += paso.second(mesero);
            return filas;
        });
    }
}

// The statement layer (translation, kept statements, snapshot, values, the
// log) against the same statement prepared once with the sqlite3 C API on
// the same file, both committing as the station does (synchronous FULL: every
// commit on disk). The raw update also runs with synchronous NORMAL, to show
// what that durability costs.

#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "tables/Comandas.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <QVariant>

#include <vector>

namespace {

const char* const kOneField = "SELECT Nombre_Terminal FROM Terminal WHERE ID_Terminal=1";
const char* const kEmployees = "SELECT ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno FROM Empleado";

// The raw side: one handle, the statement prepared once.
class Raw {
public:
    explicit Raw(const char* sql, const char* synchronous = "PRAGMA synchronous=FULL")
    {
        sqlite3_open_v2(demoBranchFile().toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(handle_, synchronous, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(handle_, sql, -1, &statement_, nullptr);
    }
    sqlite3* handle() const { return handle_; }
    ~Raw()
    {
        sqlite3_finalize(statement_);
        sqlite3_close_v2(handle_);
    }
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

QString text(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

void ObtenerCampo_Layer(benchmark::State& state)
{
    demoBranchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObtenerCampo("Nombre_Terminal", "Terminal", "ID_Terminal=1"));
}
BENCHMARK(ObtenerCampo_Layer);

void ObtenerCampo_RawSqlite(benchmark::State& state)
{
    Raw raw(kOneField);
    for (auto _ : state) {
        QVariant value;
        if (sqlite3_step(raw.statement()) == SQLITE_ROW)
            value = text(raw.statement(), 0);
        sqlite3_reset(raw.statement());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(ObtenerCampo_RawSqlite);

void AbrirRecordset_Layer(benchmark::State& state)
{
    demoBranchFile();
    for (auto _ : state) {
        auto rows = AbrirRecordset(kEmployees);
        for (; !rows->eof(); rows->moveNext()) {
            benchmark::DoNotOptimize(rows->field("ID_Empleado"));
            benchmark::DoNotOptimize(rows->field("Usuario"));
            benchmark::DoNotOptimize(rows->field("Nombre_Empleado"));
            benchmark::DoNotOptimize(rows->field("Apellido_Paterno"));
        }
    }
}
BENCHMARK(AbrirRecordset_Layer);

void AbrirRecordset_RawSqlite(benchmark::State& state)
{
    Raw raw(kEmployees);
    for (auto _ : state) {
        std::vector<std::vector<QVariant>> rows;
        while (sqlite3_step(raw.statement()) == SQLITE_ROW) {
            rows.push_back({qlonglong(sqlite3_column_int64(raw.statement(), 0)), text(raw.statement(), 1),
                            text(raw.statement(), 2), text(raw.statement(), 3)});
        }
        sqlite3_reset(raw.statement());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(AbrirRecordset_RawSqlite);

} // namespace

namespace {

// An update as the station runs it: kept translation and statement, and the
// two log lines written after it to the day's file, kept open and flushed
// after each line.
void ActualizarTabla_Layer(benchmark::State& state)
{
    demoBranchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ActualizarTabla("Terminal", "Reiniciar=1-Reiniciar", "ID_Terminal=2"));
}
BENCHMARK(ActualizarTabla_Layer);

// Arg 2: synchronous FULL, as the station; 1: NORMAL.
void ActualizarTabla_RawSqlite(benchmark::State& state)
{
    Raw raw("UPDATE Terminal SET Reiniciar=1-Reiniciar WHERE ID_Terminal=2",
            state.range(0) == 2 ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    for (auto _ : state) {
        benchmark::DoNotOptimize(sqlite3_step(raw.statement()));
        sqlite3_reset(raw.statement());
    }
}
BENCHMARK(ActualizarTabla_RawSqlite)->Arg(2)->Arg(1);

// An order's in-use lock taken (one transaction that checks and takes) and
// freed again, as "Ver mesa" and "Lista mesas" do.
void TomarYLiberar_Layer(benchmark::State& state)
{
    demoBranchFile();
    kalvo.MnIDEmpleado = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TomarComanda({1001, 1}, 2));
        benchmark::DoNotOptimize(LiberarComanda({1001, 1}));
    }
}
BENCHMARK(TomarYLiberar_Layer);

void TomarYLiberar_RawSqlite(benchmark::State& state)
{
    Raw tomar("UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1001 AND Control=1 AND Abierta=1 AND Fecha_Cierre IS "
              "NULL AND EnUsoPor IN (0,2)");
    sqlite3_stmt* liberar = nullptr;
    sqlite3_prepare_v2(tomar.handle(), "UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1001 AND Control=1 AND EnUsoPor=2",
                       -1, &liberar, nullptr);
    for (auto _ : state) {
        sqlite3_exec(tomar.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(sqlite3_step(tomar.statement()));
        sqlite3_reset(tomar.statement());
        benchmark::DoNotOptimize(sqlite3_changes(tomar.handle()));
        sqlite3_exec(tomar.handle(), "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(sqlite3_step(liberar));
        sqlite3_reset(liberar);
    }
    sqlite3_finalize(liberar);
}
BENCHMARK(TomarYLiberar_RawSqlite);

} // namespace

namespace {

// A connection-local table's round, as a save or "Preparar" makes it: the
// table created, one row written, read by a statement prepared in an earlier
// round, and dropped. The counter "sentencias" is what SQLite runs for it.
const char* const kCrearRonda =
    "CREATE TABLE #Tmp_Ronda (ID Int IDENTITY (1, 1),Texto Varchar (500),ID_Impresora Int,Tipo Char(1), Tiempo Int)";
const char* const kEscribirRonda = "INSERT INTO #Tmp_Ronda (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('Flan',2,'P',1)";
const char* const kLeerRonda = "SELECT ID_Impresora, Tipo, Texto FROM #Tmp_Ronda ORDER BY ID_Impresora, ID";
const char* const kBorrarRonda = "DROP TABLE #Tmp_Ronda";

void TablaTemporal_Layer(benchmark::State& state)
{
    demoBranchFile();
    auto ronda = [] {
        MoConexion().execute(kCrearRonda);
        MoConexion().execute(kEscribirRonda);
        benchmark::DoNotOptimize(MoConexion().query(kLeerRonda));
        MoConexion().execute(kBorrarRonda);
    };
    ronda();
    for (auto _ : state)
        ronda();
    state.counters["sentencias"] = sentencias(ronda);
}
BENCHMARK(TablaTemporal_Layer);

// The same statements in SQLite's own dialect, each prepared once (SQLite
// prepares the write and the read again after each definition), on a handle
// as durable as the station's.
void TablaTemporal_RawSqlite(benchmark::State& state)
{
    Raw crear("CREATE TEMP TABLE \"#Tmp_Ronda\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Texto Varchar (500) COLLATE "
              "NOCASE, ID_Impresora Int, Tipo Char(1) COLLATE NOCASE, Tiempo Int)");
    sqlite3* handle = crear.handle();
    sqlite3_exec(handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_step(crear.statement());
    sqlite3_reset(crear.statement());
    sqlite3_stmt* escribir = nullptr;
    sqlite3_stmt* leer = nullptr;
    sqlite3_stmt* borrar = nullptr;
    sqlite3_prepare_v2(handle, "INSERT INTO \"#Tmp_Ronda\" (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('Flan',2,'P',1)", -1,
                       &escribir, nullptr);
    sqlite3_prepare_v2(handle, "SELECT ID_Impresora, Tipo, Texto FROM \"#Tmp_Ronda\" ORDER BY ID_Impresora, ID", -1,
                       &leer, nullptr);
    sqlite3_prepare_v2(handle, "DROP TABLE temp.\"#Tmp_Ronda\"", -1, &borrar, nullptr);
    sqlite3_step(borrar);
    sqlite3_reset(borrar);
    for (auto _ : state) {
        sqlite3_step(crear.statement());
        sqlite3_reset(crear.statement());
        sqlite3_step(escribir);
        sqlite3_reset(escribir);
        std::vector<std::vector<QVariant>> rows;
        while (sqlite3_step(leer) == SQLITE_ROW)
            rows.push_back({qlonglong(sqlite3_column_int64(leer, 0)), text(leer, 1), text(leer, 2)});
        sqlite3_reset(leer);
        benchmark::DoNotOptimize(rows);
        sqlite3_step(borrar);
        sqlite3_reset(borrar);
    }
    for (sqlite3_stmt* statement : {escribir, leer, borrar})
        sqlite3_finalize(statement);
}
BENCHMARK(TablaTemporal_RawSqlite);

} // namespace

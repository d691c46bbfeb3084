// The statement layer (translation, kept statements, snapshot, values)
// against the same query prepared once with the sqlite3 C API on the same file.

#include "DemoBranch.h"

#include "core/BaseDatos.h"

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
    explicit Raw(const char* sql)
    {
        sqlite3_open_v2(demoBranchFile().toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(handle_, sql, -1, &statement_, nullptr);
    }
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
        benchmark::DoNotOptimize(ActualizarTabla("Terminal", "Reiniciar=0", "ID_Terminal=2"));
}
BENCHMARK(ActualizarTabla_Layer);

void ActualizarTabla_RawSqlite(benchmark::State& state)
{
    Raw raw("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2");
    for (auto _ : state) {
        benchmark::DoNotOptimize(sqlite3_step(raw.statement()));
        sqlite3_reset(raw.statement());
    }
}
BENCHMARK(ActualizarTabla_RawSqlite);

} // namespace

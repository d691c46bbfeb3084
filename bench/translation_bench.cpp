// T-SQL translation: its cost per statement, a long "+" chain by its length,
// and each statement run through the embedded engine as the station writes
// it (translation kept by the connection) beside the same statement written
// directly in SQLite's dialect.

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/tsql/Translator.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

struct Pair {
    const char* tsql;
    const char* sqlite;  // the same statement written for SQLite by hand
};

const Pair kStatements[] = {
    {"SELECT Nombre_Terminal FROM Terminal WHERE ID_Terminal=1",
     "SELECT Nombre_Terminal FROM Terminal WHERE ID_Terminal=1"},
    {"SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as yyyymmdd "
     "FROM Comanda ORDER BY id_comanda DESC",
     "SELECT substr(fecha_trabajo,5,4) || substr(fecha_trabajo,3,2) || substr(fecha_trabajo,1,2) as yyyymmdd "
     "FROM Comanda ORDER BY id_comanda DESC LIMIT 1"},
    {"SELECT Usuario, Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno AS Nombre FROM Empleado",
     "SELECT Usuario, Nombre_Empleado || ' ' || Apellido_Paterno || ' ' || Apellido_Materno AS Nombre FROM Empleado"},
    {"SELECT ISNULL(MAX(Num_Mesa),0)+1 FROM Comanda WHERE Abierta=1",
     "SELECT IFNULL(MAX(Num_Mesa),0)+1 FROM Comanda WHERE Abierta=1"},
};

const char* const kLabels[] = {"simple", "work_date", "full_name", "next_table"};

// A demo branch with a day of orders, on a connection of its own.
sqlite_engine::SqliteConnection& branch()
{
    static QTemporaryDir folder;
    static sqlite_engine::SqliteConnection connection;
    if (!connection.isOpen()) {
        const QString file = folder.path() + "/traduccion.db";
        sqlite_engine::createDemoDatabase(file);
        connection.openFile(file, false);
        connection.beginTrans();
        for (int folio = 1; folio <= 200; ++folio)
            connection.execute("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta, fecha_trabajo) "
                               "VALUES (?, 1, ?, ?, '01022026')",
                               {folio, folio % 40 + 1, folio % 3 == 0 ? 0 : 1});
        connection.commitTrans();
    }
    return connection;
}

void label(benchmark::State& state)
{
    state.SetLabel(kLabels[state.range(0)]);
}

void Translate_Cold(benchmark::State& state)
{
    const QString text = QString::fromUtf8(kStatements[state.range(0)].tsql);
    const tsql::Catalog& catalog = branch().catalog();
    for (auto _ : state)
        benchmark::DoNotOptimize(tsql::translate(text, catalog));
    label(state);
}
BENCHMARK(Translate_Cold)->DenseRange(0, 3);

// "SELECT 1+1+...+1" with n terms: time per term stays the same as n grows.
void Translate_PlusChain(benchmark::State& state)
{
    QString text = QStringLiteral("SELECT 1");
    for (int64_t k = 1; k < state.range(0); ++k)
        text += QStringLiteral("+1");
    const tsql::Catalog& catalog = branch().catalog();
    for (auto _ : state)
        benchmark::DoNotOptimize(tsql::translate(text, catalog));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(Translate_PlusChain)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

void Query_Tsql(benchmark::State& state)
{
    auto& connection = branch();
    const QString text = QString::fromUtf8(kStatements[state.range(0)].tsql);
    for (auto _ : state)
        benchmark::DoNotOptimize(connection.query(text));
    label(state);
}
BENCHMARK(Query_Tsql)->DenseRange(0, 3);

void Query_SqliteDialect(benchmark::State& state)
{
    auto& connection = branch();
    const QString text = QString::fromUtf8(kStatements[state.range(0)].sqlite);
    for (auto _ : state)
        benchmark::DoNotOptimize(connection.query(text));
    label(state);
}
BENCHMARK(Query_SqliteDialect)->DenseRange(0, 3);

// The registered addition against SQLite's own operators, per call: a
// thousand rows each joining three texts (or adding three numbers).
void runOnThousandRows(benchmark::State& state, const char* expression)
{
    const QByteArray sql = QByteArray("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                      "SELECT max(") + expression + ") FROM n";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(branch().handle(), sql.constData(), -1, &statement, nullptr);
    for (auto _ : state) {
        sqlite3_step(statement);
        benchmark::DoNotOptimize(sqlite3_column_bytes(statement, 0));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    state.SetItemsProcessed(state.iterations() * 1000);
}

void Join_TsqlAdd(benchmark::State& state) { runOnThousandRows(state, "tsql_add(tsql_add('Mesa ', CAST(i AS TEXT)), ' abierta')"); }
BENCHMARK(Join_TsqlAdd);
void Join_Native(benchmark::State& state) { runOnThousandRows(state, "'Mesa ' || CAST(i AS TEXT) || ' abierta'"); }
BENCHMARK(Join_Native);
void Add_TsqlAdd(benchmark::State& state) { runOnThousandRows(state, "tsql_add(tsql_add(i, 1), 2)"); }
BENCHMARK(Add_TsqlAdd);
void Add_Native(benchmark::State& state) { runOnThousandRows(state, "i + 1 + 2"); }
BENCHMARK(Add_Native);

} // namespace

/*
 * Tests the embedded SQLite engine (SqliteConnection) and the builder of the demo branch database.
 * The Sqlite fixture opens a new file in a temporary directory and fills table T with three rows,
 * the third of them all NULL. failureOf runs an action and returns the DbError it throws.
 * statementsOf lists every statement SQLite actually runs during an action, so a test can see what
 * the engine prepares behind one call. Some tests go past the engine to the raw sqlite3 handle to
 * hold a transaction or an unfinished statement open.
 */
#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/tsql/Catalog.h"
#include "engine/sqlite/tsql/ServerValues.h"
#include "TempEnvironment.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <string>

#include <sqlite3.h>

using sqlite_engine::SqliteConnection;

namespace {

class Sqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection_.openFile(file(), true);
        // Row 1 stores its date with a "T" separator and row 2 with a space. Both read back as
        // QDateTime, while row 2's digit-only Texto stays text.
        connection_.executeScript(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, Texto TEXT, Importe REAL, Fecha DATETIME, Activo BIT);"
            "INSERT INTO T VALUES (1, 'uno', 12.5, '2026-02-01T21:30:05', 1);"
            "INSERT INTO T VALUES (2, '0102', 3, '2026-02-01 08:00:00', 0);"
            "INSERT INTO T VALUES (3, NULL, NULL, NULL, NULL);");
    }

    QString file() const { return environment_.path() + "/prueba.db"; }

    // When nothing throws, ADD_FAILURE marks the test failed but lets it go on. It returns
    // DbError(0, "") so callers can still read number().
    db::DbError failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const db::DbError& error) {
            return error;
        }
        ADD_FAILURE() << "no failure";
        return db::DbError(0, "");
    }

    TempEnvironment environment_;
    SqliteConnection connection_;
};

} // namespace

TEST_F(Sqlite, ValuesComeBackTypedByTheirColumns)
{
    const auto rows = connection_.query("SELECT ID, Texto, Importe, Fecha, Activo FROM T ORDER BY ID");
    ASSERT_EQ(rows->recordCount(), 3);
    EXPECT_EQ(rows->field("id"), QVariant(qlonglong(1)));
    EXPECT_EQ(rows->field("Texto"), QVariant("uno"));
    EXPECT_EQ(rows->field("Importe"), QVariant(12.5));
    // Types follow the declared columns: DATETIME comes back as QDateTime and BIT as bool.
    EXPECT_EQ(rows->field("Fecha"), QVariant(QDateTime(QDate(2026, 2, 1), QTime(21, 30, 5))));
    EXPECT_EQ(rows->field("Activo"), QVariant(true));
    rows->moveNext();
    EXPECT_EQ(rows->field("Texto"), QVariant("0102"));
    EXPECT_EQ(rows->field("Fecha"), QVariant(QDateTime(QDate(2026, 2, 1), QTime(8, 0))));
    EXPECT_EQ(rows->field("Activo"), QVariant(false));
    rows->moveNext();
    // Starts at 1 because column 0 is the ID, the only non-NULL value of row 3.
    for (int c = 1; c < 5; ++c)
        EXPECT_TRUE(rows->field(c).isNull()) << c;
    // An expression holding the engine's date form is a date; other texts stay texts.
    const auto expressions = connection_.query("SELECT MAX(Fecha), '2026-13-01T00:00:00', 'x' || Texto FROM T");
    // MAX(Fecha) has no declared column, yet its text has the engine's date form, so it reads as a
    // date. The literal with month 13 is not a valid date and stays text.
    EXPECT_EQ(expressions->field(0), QVariant(QDateTime(QDate(2026, 2, 1), QTime(21, 30, 5))));
    EXPECT_EQ(expressions->field(1), QVariant("2026-13-01T00:00:00"));
}

TEST_F(Sqlite, PositionalMarkersTakeTheirValuesInOrder)
{
    const QDateTime moment(QDate(2026, 12, 14), QTime(13, 5));
    EXPECT_EQ(connection_.execute("INSERT INTO T (ID, Texto, Importe, Fecha, Activo) VALUES (?, ?, ?, ?, ?)",
                                  {4, QString("O'Neil"), 1851.75, moment, true}),
              1);
    const auto rows = connection_.query("SELECT Texto, Fecha, Activo, typeof(Fecha) FROM T WHERE ID=? AND Importe>?",
                                        {4, 1000});
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field(0), QVariant("O'Neil"));
    EXPECT_EQ(rows->field(1), QVariant(moment));
    EXPECT_EQ(rows->field(2), QVariant(true));
    // typeof shows the bound QDateTime is stored as text.
    EXPECT_EQ(rows->field(3), QVariant("text"));
    // Passing fewer values than markers is a command text error.
    const db::DbError wrongCount = failureOf([&] { connection_.query("SELECT * FROM T WHERE ID=?"); });
    EXPECT_EQ(wrongCount.number(), db::kCommandTextError);
}

TEST_F(Sqlite, FailuresAreMappedToTheStationsNumbers)
{
    SqliteConnection other;
    other.openFile(file(), false, 0);
    const struct {
        const char* what;
        std::function<void()> action;
        qint32 number;
        QString sqlState;
    } cases[] = {
        {"syntax", [&] { connection_.query("SELECT FROM T"); }, db::kCommandTextError, "42000"},
        // A read that another terminal's commit made stale cannot write: said at once, as what it is.
        {"stale read", [&] {
             // connection_ opens a raw transaction and reads T. Then other commits a change, so
             // connection_'s write fails at once instead of waiting. The raw ROLLBACK in the catch
             // ends that transaction before rethrowing.
             sqlite3_exec(connection_.handle(), "BEGIN; SELECT COUNT(*) FROM T", nullptr, nullptr, nullptr);
             other.execute("UPDATE T SET Texto='otra' WHERE ID=3");
             try {
                 connection_.execute("UPDATE T SET Texto='esta' WHERE ID=3");
             } catch (...) {
                 sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                 throw;
             }
         }, db::kGeneralFailure, "HY000"},
        // A table this connection is still reading cannot be dropped.
        {"table in use", [&] {
             // A stepped but unfinished statement keeps T in use, so DROP TABLE fails. Finalizing
             // it in the catch releases T for the later cases.
             sqlite3_stmt* reading = nullptr;
             sqlite3_prepare_v2(connection_.handle(), "SELECT ID FROM T", -1, &reading, nullptr);
             sqlite3_step(reading);
             try {
                 connection_.execute("DROP TABLE T");
             } catch (...) {
                 sqlite3_finalize(reading);
                 throw;
             }
         }, db::kGeneralFailure, "HY000"},
        {"unknown column", [&] { connection_.query("SELECT Nada FROM T"); }, db::kCommandTextError, "42S22"},
        {"unknown table", [&] { connection_.query("SELECT * FROM Nada"); }, db::kObjectNotFound, "42S02"},
        {"unknown procedure", [&] { QList<db::Parameter> none; connection_.callProcedure("Nada", none); },
         db::kObjectNotFound, "42S02"},
        {"two statements", [&] { connection_.execute("DELETE FROM T WHERE ID=1; DELETE FROM T"); },
         db::kCommandTextError, "42000"},
        {"constraint", [&] { connection_.execute("INSERT INTO T (ID) VALUES (1)"); }, db::kGeneralFailure, "23000"},
        {"busy", [&] {
             // While connection_ holds a transaction from beginTrans, other's write fails as a
             // timeout. The rollback in the catch frees the file for the remaining checks.
             connection_.beginTrans();
             try {
                 other.execute("UPDATE T SET Texto='x' WHERE ID=1");
             } catch (...) {
                 connection_.rollbackTrans();
                 throw;
             }
         }, db::kCommandTimeout, "HYT00"},
    };
    std::map<std::string, QString> descriptions;
    for (const auto& c : cases) {
        const db::DbError error = failureOf(c.action);
        EXPECT_EQ(error.number(), c.number) << c.what;
        ASSERT_FALSE(error.providerErrors().isEmpty()) << c.what;
        EXPECT_EQ(error.providerErrors().first().sqlState, c.sqlState) << c.what;
        descriptions[c.what] = error.description();
    }
    // other's errors() still holds the SQLSTATE of its failed busy write.
    EXPECT_EQ(other.errors().first().sqlState, "HYT00");
    EXPECT_EQ(descriptions["stale read"],
              "Otra terminal cambió la base de datos mientras esta la leía para cambiarla: vuelva a intentarlo");
    EXPECT_EQ(descriptions["table in use"], "La base de datos está bloqueada por otra operación en curso de esta terminal");
    EXPECT_EQ(descriptions["busy"], "Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos");
    // The value "otra" shows that other's committed update survived the stale read, and the count
    // of 3 shows the refused batch and the failed insert changed nothing.
    EXPECT_EQ(connection_.query("SELECT Texto FROM T WHERE ID=3")->field(0), QVariant("otra"));
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(3)));
    EXPECT_TRUE(connection_.errors().isEmpty());
}

TEST_F(Sqlite, FilesThatCannotBeOpenedOrReadFail)
{
    SqliteConnection other;
    // A path in a directory that does not exist fails with kGeneralFailure and SQLSTATE 42000, and
    // the connection stays closed.
    const db::DbError missing = failureOf([&] { other.openFile(environment_.path() + "/no/hay.db", false); });
    EXPECT_EQ(missing.number(), db::kGeneralFailure);
    EXPECT_EQ(missing.providerErrors().first().sqlState, "42000");
    EXPECT_FALSE(other.isOpen());

    QFile text(environment_.path() + "/texto.db");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    // A file of 4096 'x' bytes is not a database and gives kStorageFailure, not a general failure.
    const db::DbError damaged = failureOf([&] { other.openFile(text.fileName(), false); });
    EXPECT_EQ(damaged.number(), db::kStorageFailure);

    // Querying a connection that never opened gives kGeneralFailure.
    const db::DbError closed = failureOf([&] { other.query("SELECT 1"); });
    EXPECT_EQ(closed.number(), db::kGeneralFailure);
}

TEST_F(Sqlite, TransactionsCommitOrRollBack)
{
    connection_.beginTrans();
    connection_.execute("DELETE FROM T");
    connection_.rollbackTrans();
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(3)));
    connection_.beginTrans();
    EXPECT_EQ(connection_.execute("DELETE FROM T WHERE ID<3"), 2);
    connection_.commitTrans();
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(1)));
    // After commitTrans, rowsChanged() reads 0, not the 2 from the DELETE before it.
    EXPECT_EQ(connection_.rowsChanged(), 0);
}

TEST_F(Sqlite, AKeptStatementFollowsTheSchema)
{
    const QString select = "SELECT * FROM T WHERE ID=1";
    // The same select text runs three times. After T is dropped and recreated with other columns,
    // it reports 2 columns, so no earlier column list is reused.
    EXPECT_EQ(connection_.query(select)->fieldCount(), 5);
    connection_.execute("DROP TABLE T");
    EXPECT_EQ(failureOf([&] { connection_.query(select); }).number(), db::kObjectNotFound);
    connection_.execute("CREATE TABLE T (ID INTEGER, Otro TEXT)");
    connection_.execute("INSERT INTO T VALUES (1, 'nuevo')");
    const auto rows = connection_.query(select);
    EXPECT_EQ(rows->fieldCount(), 2);
    EXPECT_EQ(rows->field("Otro"), QVariant("nuevo"));
}

// Every statement SQLite runs on the connection while `action` runs.
QStringList statementsOf(SqliteConnection& connection, const std::function<void()>& action)
{
    // Installs a SQLITE_TRACE_STMT callback that appends each statement's SQL text to the local
    // list, then runs the action. It removes the callback with mask 0 before returning, so SQLite
    // never keeps a pointer to the finished list.
    QStringList run;
    sqlite3_trace_v2(
        connection.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* into, void* statement, void*) {
            static_cast<QStringList*>(into)->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
            return 0;
        },
        &run);
    action();
    sqlite3_trace_v2(connection.handle(), 0, nullptr, nullptr);
    return run;
}

TEST_F(Sqlite, AConnectionLocalTablesRoundReadsNoCatalog)
{
    auto round = [this] {
        connection_.execute("CREATE TABLE #Ronda (ID Int IDENTITY (1, 1), Texto Varchar (5))");
        connection_.execute("INSERT INTO #Ronda (Texto) SELECT Texto FROM T WHERE ID=1");
        EXPECT_EQ(connection_.query("SELECT Texto FROM #Ronda")->field(0), QVariant("uno"));
        EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(3)));
        connection_.execute("DROP TABLE #Ronda");
    };
    round();
    for (int k = 0; k < 2; ++k) {
        const QStringList run = statementsOf(connection_, round);
        EXPECT_EQ(run.size(), 5) << run.join(" | ").toStdString();
        for (const QString& statement : run)
            EXPECT_FALSE(statement.contains("sqlite_schema") || statement.contains("pragma_table_info"))
                << statement.toStdString();
    }
    // Its columns are known from its definition: a text too long for its column is refused.
    connection_.execute("CREATE TABLE #Ronda (ID Int IDENTITY (1, 1), Texto Varchar (5))");
    // "seis.." has 6 characters against Varchar (5), so the insert is refused as truncation.
    EXPECT_EQ(failureOf([&] { connection_.execute("INSERT INTO #Ronda (Texto) VALUES ('seis..')"); }).number(),
              db::kDataTruncated);
}

TEST_F(Sqlite, ARolledBackDefinitionLeavesTheCatalogAsTheDatabase)
{
    connection_.execute("CREATE TABLE #Corto (Texto Varchar (3))");
    connection_.beginTrans();
    connection_.execute("DROP TABLE #Corto");
    connection_.execute("CREATE TABLE #Corto (Texto Varchar (30))");
    // The rollback brings back the Varchar (3) definition, so the 5-character 'largo' is
    // truncated. After the committed drop, inserting finds no object at all.
    connection_.rollbackTrans();
    EXPECT_EQ(failureOf([&] { connection_.execute("INSERT INTO #Corto (Texto) VALUES ('largo')"); }).number(),
              db::kDataTruncated);
    connection_.beginTrans();
    connection_.execute("DROP TABLE #Corto");
    connection_.commitTrans();
    EXPECT_EQ(failureOf([&] { connection_.execute("INSERT INTO #Corto (Texto) VALUES ('x')"); }).number(),
              db::kObjectNotFound);
}

TEST(BranchDatabase, DemoBranchHasTypedColumnsAndCollations)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/demo.db";
    sqlite_engine::createDemoDatabase(file);
    // createDemoDatabase refuses a file that already exists.
    EXPECT_THROW(sqlite_engine::createDemoDatabase(file), db::DbError);
    SqliteConnection connection;
    connection.openFile(file, false);
    EXPECT_EQ(connection.query("SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='fecha_trabajo'")->field(0),
              QVariant(QDate::currentDate().toString("ddMMyyyy")));
    // Column types convert the values: the text '5' is stored as real in Valor_Num and the number
    // 01022026 as text in Valor_Cad.
    connection.execute("INSERT INTO Parametros (Id_Parametro, Valor_Num, Valor_Cad) VALUES ('PRUEBA', '5', 01022026)");
    const auto typed = connection.query("SELECT typeof(Valor_Num), typeof(Valor_Cad) FROM Parametros WHERE Id_Parametro='PRUEBA'");
    EXPECT_EQ(typed->field(0), QVariant("real"));
    EXPECT_EQ(typed->field(1), QVariant("text"));
    connection.execute("UPDATE Empleado SET Num_Tarjeta='AbC=', Contraseña='xY' WHERE ID_Empleado=2");
    // Num_Tarjeta and Contraseña compare with case: a different case finds no row.
    EXPECT_EQ(connection.query("SELECT COUNT(*) FROM Empleado WHERE Num_Tarjeta='abc='")->field(0), QVariant(qlonglong(0)));
    EXPECT_EQ(connection.query("SELECT COUNT(*) FROM Empleado WHERE Contraseña='XY'")->field(0), QVariant(qlonglong(0)));
    EXPECT_EQ(connection.query("SELECT COUNT(*) FROM Empleado WHERE Usuario='jperez'")->field(0), QVariant(qlonglong(1)));
}

TEST(BranchDatabase, ColumnsAreDeclaredWithTheServersTypesAndTheDemoDataFitsThem)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/tipos.db";
    sqlite_engine::createDemoDatabase(file);
    SqliteConnection connection;
    connection.openFile(file, false);
    // The stored date form is yyyy-MM-ddTHH:mm:ss with optional milliseconds.
    static const QRegularExpression storedDate(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d{3})?$"));
    // Walks every table that SQLite does not create for itself, and then each of its declared
    // columns.
    const auto tables = connection.query("SELECT name FROM sqlite_schema WHERE type='table' AND substr(name,1,7)<>'sqlite_'");
    ASSERT_GT(tables->recordCount(), 0);
    for (const auto& table : tables->rows()) {
        const QString name = table[0].toString();
        const auto columns = connection.query("SELECT name, type FROM pragma_table_info('" + name + "')");
        for (const auto& column : columns->rows()) {
            const QString where = name + "." + column[0].toString() + " " + column[1].toString();
            // Every declared type must have a server type name.
            EXPECT_FALSE(tsql::serverTypeName(column[1].toString()).isEmpty()) << where.toStdString();
            const tsql::ColumnType type = tsql::readDeclaredType(column[1].toString());
            // The demo rows are written as the engine would have converted them.
            sqlite3_stmt* values = nullptr;
            // Reads through the raw handle so the test sees the stored values rather than the
            // engine's converted ones. Names are double-quoted in case they hold spaces or
            // accents.
            const QByteArray select = ("SELECT \"" + column[0].toString() + "\" FROM \"" + name + "\"").toUtf8();
            ASSERT_EQ(sqlite3_prepare_v2(connection.handle(), select.constData(), -1, &values, nullptr), SQLITE_OK);
            while (sqlite3_step(values) == SQLITE_ROW) {
                if (sqlite3_column_type(values, 0) == SQLITE_NULL)
                    continue;
                // sqlite3_column_text renders numbers as text too, so the length and date checks
                // apply to the stored form.
                const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(values, 0)));
                if (type.kind == tsql::ColumnType::Kind::Text && type.length > 0) {
                    EXPECT_LE(text.size(), type.length) << where.toStdString();
                }
                if (type.isDate()) {
                    EXPECT_TRUE(storedDate.match(text).hasMatch()) << where.toStdString() << " " << text.toStdString();
                }
                if (type.kind == tsql::ColumnType::Kind::Money) {
                    const double number = sqlite3_column_double(values, 0);
                    // Money values must already be rounded to their declared scale.
                    EXPECT_EQ(tsql::roundDecimal(number, type.scale), number) << where.toStdString();
                }
            }
            sqlite3_finalize(values);
        }
    }
}

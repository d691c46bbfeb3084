/*
 * Tests the ODBC engine in two ways: the helpers connectionText and failureNumber are checked
 * against tables of inputs, and the OdbcSqlite fixture runs a live OdbcConnection through the
 * SQLite ODBC driver on a file in a temporary directory. Each fixture test starts from an empty
 * table T that SetUp creates, so no test sees another's rows. A cross-engine test opens one file
 * through both SqliteConnection and OdbcConnection and runs the same statement texts through the
 * db::Connection interface, expecting the same refusals. Failure checks read both the thrown
 * db::DbError and the connection's own errors() list.
 */
#include <gtest/gtest.h>

#include "engine/odbc/OdbcConnection.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

using odbc_engine::OdbcConnection;

// Every value is wrapped in braces, and a closing brace inside a value is doubled, so a ";" or "="
// in a value cannot open a new attribute. For example, password p;w}x becomes PWD={p;w}}x}. In the
// second case the login and password are empty, and no UID or PWD attribute is written at all.
// Attributes come out in the order server, driver, database, UID, PWD.
TEST(Odbc, ConnectionTextBracesEveryValueSoNoneAddsAnAttribute)
{
    const struct {
        QString server, database, login, password, text;
    } cases[] = {
        {"CAJA1\\SQLEXPRESS", "DIVUDUZ", "sa", "p;w}x",
         "server={CAJA1\\SQLEXPRESS};driver={FreeTDS};database={DIVUDUZ};UID={sa};PWD={p;w}}x}"},
        {"CAJA1;Trusted_Connection=yes", "D;APP=x}", "", "",
         "server={CAJA1;Trusted_Connection=yes};driver={FreeTDS};database={D;APP=x}}}"},
    };
    for (const auto& c : cases) {
        db::ConnectionSettings settings;
        settings.server = c.server;
        settings.odbcDriver = "FreeTDS";
        settings.database = c.database;
        settings.login = c.login;
        settings.password = c.password;
        EXPECT_EQ(odbc_engine::connectionText(settings), c.text);
    }
    // A set odbcConnectionText comes back exactly as given, with no braces added.
    db::ConnectionSettings settings;
    settings.odbcConnectionText = "DRIVER={SQLite3};Database=/tmp/x.db";
    EXPECT_EQ(odbc_engine::connectionText(settings), "DRIVER={SQLite3};Database=/tmp/x.db");
}

// The number depends on the SQLSTATE and the native error together. State 42000 gives
// kObjectNotFound with native 2812, kCommandTextError with 102 and kGeneralFailure with 229. State
// 22007 counts as a command text error, while 22001 counts as truncation.
TEST(Odbc, ServerErrorsMapToTheStationsNumbers)
{
    const struct {
        QString state;
        qint32 native;
        qint32 number;
    } cases[] = {
        {"42S02", 208, db::kObjectNotFound},   {"42000", 2812, db::kObjectNotFound},
        {"42000", 102, db::kCommandTextError}, {"42S22", 207, db::kCommandTextError},
        {"37000", 156, db::kCommandTextError}, {"22018", 245, db::kCommandTextError},
        {"42000", 229, db::kGeneralFailure},   {"40001", 1205, db::kGeneralFailure},
        {"08S01", 0, db::kGeneralFailure},     {"23000", 2627, db::kGeneralFailure},
        {"22001", 8152, db::kDataTruncated},   {"22007", 241, db::kCommandTextError},
        {"HYT00", 0, db::kCommandTimeout},
    };
    for (const auto& c : cases)
        EXPECT_EQ(odbc_engine::failureNumber({{c.state, c.native, "x"}}), c.number) << c.state.toStdString() << c.native;
    // An empty error list falls back to kGeneralFailure.
    EXPECT_EQ(odbc_engine::failureNumber({}), db::kGeneralFailure);
}

class OdbcSqlite : public ::testing::Test {
protected:
    // Opens a file inside the fixture's temporary directory with a 5 second command timeout and
    // creates T, so each test begins with an empty table.
    void SetUp() override
    {
        db::ConnectionSettings settings;
        settings.odbcConnectionText = "DRIVER={SQLite3};Database=" + environment_.path() + "/odbc.db";
        settings.commandTimeoutSeconds = 5;
        connection_.open(settings);
        connection_.execute("CREATE TABLE T (ID INTEGER PRIMARY KEY, Texto TEXT, Importe REAL)");
    }

    // Members are destroyed in reverse order, so connection_ closes before environment_ removes
    // the directory that holds its file.
    TempEnvironment environment_;
    OdbcConnection connection_;
};

TEST_F(OdbcSqlite, RunsStatementsAndQueries)
{
    // Positional "?" markers take the list's values in order, and execute returns the number of
    // rows affected.
    EXPECT_EQ(connection_.execute("INSERT INTO T VALUES (?, ?, ?)", {1, QString("Peña"), 1851.75}), 1);
    EXPECT_EQ(connection_.execute("INSERT INTO T VALUES (2, 'O''Neil', NULL)"), 1);
    const auto rows = connection_.query("SELECT ID, Texto, Importe FROM T WHERE ID >= ? ORDER BY ID", {1});
    ASSERT_EQ(rows->recordCount(), 2);
    EXPECT_EQ(rows->fieldNames(), (QStringList{"ID", "Texto", "Importe"}));
    // Field lookup by name ignores case, so "id" finds ID, and integers come back as qlonglong.
    EXPECT_EQ(rows->field("id"), QVariant(qlonglong(1)));
    EXPECT_EQ(rows->field("Texto"), QVariant("Peña"));
    EXPECT_EQ(rows->field("Importe"), QVariant(1851.75));
    rows->moveNext();
    EXPECT_EQ(rows->field("Texto"), QVariant("O'Neil"));
    EXPECT_TRUE(rows->field("Importe").isNull());
    // With no WHERE, the update touches both rows, including the one whose Importe was NULL.
    EXPECT_EQ(connection_.execute("UPDATE T SET Importe=0"), 2);
}

TEST_F(OdbcSqlite, FailuresCarryTheProviderErrorList)
{
    try {
        connection_.query("SELECT * FROM Nada");
        FAIL() << "no failure";
    } catch (const db::DbError& error) {
        ASSERT_FALSE(error.providerErrors().isEmpty());
        EXPECT_EQ(error.providerErrors().first().sqlState.size(), 5);
        EXPECT_TRUE(error.description().contains("no such table")) << error.description().toStdString();
        // The connection's errors() list has as many entries as the error's provider list.
        EXPECT_EQ(connection_.errors().size(), error.providerErrors().size());
    }
    // The two-statement batch is refused before any of it runs: the count below is 0, so the
    // INSERT never happened.
    EXPECT_THROW(connection_.execute("INSERT INTO T VALUES (1, 'a', 1); DELETE FROM T"), db::DbError);
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(0)));
    // After a successful call, errors() is empty again, so it reflects only the latest call.
    EXPECT_TRUE(connection_.errors().isEmpty());
}

TEST_F(OdbcSqlite, TransactionsCommitOrRollBack)
{
    // ID 1 can be inserted again after the rollback because the rolled-back insert left no row.
    connection_.beginTrans();
    connection_.execute("INSERT INTO T VALUES (1, 'a', 1)");
    connection_.rollbackTrans();
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(0)));
    connection_.beginTrans();
    connection_.execute("INSERT INTO T VALUES (1, 'a', 1)");
    connection_.commitTrans();
    EXPECT_EQ(connection_.query("SELECT COUNT(*) FROM T")->field(0), QVariant(qlonglong(1)));
}

// One reading of a statement text on both engines: the ODBC engine (here
// over the SQLite ODBC driver, which would run both statements of a batch)
// and the embedded one refuse the same texts with the same error.
TEST(BothEngines, RefuseASecondStatementWithOrWithoutSemicolon)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/dos.db";
    sqlite_engine::SqliteConnection embedded;
    embedded.openFile(file, true);
    embedded.executeScript("CREATE TABLE Terminal (ID_Terminal int, Reiniciar bit); INSERT INTO Terminal VALUES (1, 1);"
                           "CREATE TABLE Comanda (ID_Comanda int); INSERT INTO Comanda VALUES (1);");
    OdbcConnection odbc;
    db::ConnectionSettings settings;
    settings.odbcConnectionText = "DRIVER={SQLite3};Database=" + file;
    odbc.open(settings);

    const struct {
        QString sql;
        bool refused;
    } cases[] = {
        {"UPDATE Terminal SET Reiniciar=0 DELETE FROM Comanda", true},
        {"SELECT 1 SELECT 2", true},
        {"DELETE FROM Comanda; DROP TABLE Comanda", true},
        {"UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=1; ", false},
        {"SELECT ';x' FROM Terminal -- DELETE FROM Comanda\n", false},
        {"SELECT 1 /* DELETE FROM Comanda */", false},
        {"SELECT ID_Terminal FROM Terminal WHERE ID_Terminal IN (SELECT ID_Comanda FROM Comanda)", false},
        {"SELECT 'O''Neil;'", false},
    };
    for (db::Connection* connection : std::initializer_list<db::Connection*>{&embedded, &odbc}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.sql.toStdString());
            try {
                connection->query(c.sql);
                EXPECT_FALSE(c.refused);
            } catch (const db::DbError& error) {
                EXPECT_TRUE(c.refused) << error.description().toStdString();
                EXPECT_EQ(error.number(), db::kCommandTextError);
                // The number, the exact description and SQLSTATE 42000 are the same on both
                // engines.
                EXPECT_EQ(error.description(), "A command text may hold only one statement.");
                ASSERT_FALSE(connection->errors().isEmpty());
                EXPECT_EQ(connection->errors().first().sqlState, "42000");
            }
        }
        // Comanda still has its one row and Reiniciar is still 1, so no refused text ran any part
        // of itself. The accepted update only set Reiniciar to 1 again.
        EXPECT_EQ(connection->query("SELECT COUNT(*) FROM Comanda")->field(0).toLongLong(), 1);
        EXPECT_EQ(connection->query("SELECT Reiniciar FROM Terminal")->field(0).toLongLong(), 1);
    }
}

// An unknown driver name makes open throw kGeneralFailure with a non-empty provider list and the
// driver's name in the description. The connection stays closed afterwards.
TEST(Odbc, AnUnknownDriverFailsToConnect)
{
    OdbcConnection connection;
    db::ConnectionSettings settings;
    settings.server = "127.0.0.1";
    settings.odbcDriver = "No Existe";
    settings.database = "DIVUDUZ";
    try {
        connection.open(settings);
        FAIL() << "connected";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::kGeneralFailure);
        ASSERT_FALSE(error.providerErrors().isEmpty());
        EXPECT_TRUE(error.description().contains("No Existe")) << error.description().toStdString();
    }
    EXPECT_FALSE(connection.isOpen());
}

// A bare name, or a bracketed one with a trailing semicolon, returns all rows of that table or
// view. Fin_Dia is neither a table nor a view here, so it runs as a statement and fails.
TEST_F(OdbcSqlite, ATableOrViewNamedAloneGivesItsRowsAndAnyOtherNameRunsAsWritten)
{
    connection_.execute("INSERT INTO T VALUES (1, 'uno', 1.5)");
    connection_.execute("CREATE VIEW Vw_T AS SELECT Texto FROM T");
    for (const QString& text : {QStringLiteral("Vw_T"), QStringLiteral("[Vw_T];"), QStringLiteral("T")}) {
        const auto rows = connection_.query(text);
        ASSERT_EQ(rows->recordCount(), 1) << text.toStdString();
        EXPECT_EQ(rows->field("Texto"), QVariant("uno"));
    }
    EXPECT_THROW(connection_.query("Fin_Dia"), db::DbError);
}

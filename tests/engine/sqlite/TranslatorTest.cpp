// T-SQL text in, SQLite text (or procedure call, or refusal) out.

#include <gtest/gtest.h>

#include "engine/Database.h"
#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/StatementCache.h"
#include "engine/sqlite/tsql/Translator.h"
#include "engine/tsql/StatementText.h"
#include "TempEnvironment.h"

#include <QVariantList>

namespace {

using tsql::Statement;

// An empty catalog means no typed columns are known, so none of the conversions or name
// respellings of the typed tests apply here.
const tsql::Catalog kNoSchema;

struct TranslationCase {
    const char* tsql;
    const char* sqlite;  // expected text of a Sql or BareName statement
};

// Each expected text is the whole translated statement. Additions nest so that the leftmost pair
// is innermost.
const TranslationCase kTranslations[] = {
    // "+" becomes the runtime-typed addition, left to right.
    {"SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as yyyymmdd "
     "FROM Comanda ORDER BY id_comanda DESC",
     "SELECT tsql_add(tsql_add(substring(fecha_trabajo,5,4), substring(fecha_trabajo,3,2)), substring(fecha_trabajo,1,2)) "
     "as yyyymmdd FROM Comanda ORDER BY id_comanda DESC LIMIT 1"},
    {"SELECT Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno FROM Empleado",
     "SELECT tsql_add(tsql_add(tsql_add(tsql_add(Nombre_Empleado, ' '), Apellido_Paterno), ' '), Apellido_Materno) AS \"\" "
     "FROM Empleado"},
    {"SELECT ISNULL(MAX(cvecliente),0)+1 FROM Clientes", "SELECT tsql_add(IFNULL(MAX(cvecliente),0), 1) AS \"\" FROM Clientes"},
    {"UPDATE Cuenta SET Num_Impresiones = Num_Impresiones + 1 WHERE ID_Comanda=5",
     "UPDATE Cuenta SET Num_Impresiones = tsql_add(Num_Impresiones, 1) WHERE ID_Comanda=5"},
    {"SELECT Precio+Impuestos+Modificadores FROM p", "SELECT tsql_add(tsql_add(Precio, Impuestos), Modificadores) AS \"\" FROM p"},
    // Precedence: * / % bind tighter, - shares the level, unary signs stay with their operand.
    {"SELECT a - b + c x, a + b * c AS y, -a + b 'z' FROM t", "SELECT tsql_add(a - b, c) x, tsql_add(a, b * c) AS y, tsql_add(-a, b) 'z' FROM t"},
    {"SELECT t.a + u.b, COUNT(*) + 1, (a + b) FROM t, u", "SELECT tsql_add(t.a, u.b) AS \"\", tsql_add(COUNT(*), 1) AS \"\", (tsql_add(a, b)) AS \"\" FROM t, u"},
    {"SELECT CASE WHEN x = 1 THEN 'a' + 'b' ELSE 'c' END + 'd' FROM t",
     "SELECT tsql_add(CASE WHEN x = 1 THEN tsql_add('a', 'b') ELSE 'c' END, 'd') AS \"\" FROM t"},
    {"SELECT a FROM t WHERE a + 1 > b AND NOT c + 2 = 3", "SELECT a FROM t WHERE tsql_add(a, 1) > b AND NOT tsql_add(c, 2) = 3"},
    // Computed columns without a name get an empty one, as on the server.
    {"SELECT Count(*) as Permiso, COUNT(*), e.Usuario, e.*, 'x', 2 n, * FROM Empleado e",
     "SELECT Count(*) as Permiso, COUNT(*) AS \"\", e.Usuario, e.*, 'x' AS \"\", 2 n, * FROM Empleado e"},
    // TOP n becomes LIMIT n after the ORDER BY of its own SELECT.
    {"SELECT * FROM Comanda WHERE ID_Comanda = (SELECT TOP 1 ID_Comanda FROM Comanda ORDER BY ID_Comanda DESC)",
     "SELECT * FROM Comanda WHERE ID_Comanda = (SELECT ID_Comanda FROM Comanda ORDER BY ID_Comanda DESC LIMIT 1)"},
    {"select distinct top (5) num_cuenta from Cuenta", "select distinct num_cuenta from Cuenta LIMIT 5"},
    {"INSERT INTO t (a) SELECT TOP 2 a FROM s ORDER BY a", "INSERT INTO t (a) SELECT a FROM s ORDER BY a LIMIT 2"},
    // Tokens: digits run into letters, names in brackets and quotes, N'' texts, comments, !< and !>.
    {"SELECT * FROM Comanda WHERE ID_Comanda=123AND Control=1", "SELECT * FROM Comanda WHERE ID_Comanda=123 AND Control=1"},
    {"SELECT [Num Mesa], \"Tipo\" FROM [Comanda] WHERE Tipo = N'O''Neil' -- note\n AND a !< 2 /* x /* y */ */ AND b !> 3",
     "SELECT \"Num Mesa\", \"Tipo\" FROM \"Comanda\" WHERE Tipo = 'O''Neil' AND a >= 2 AND b <= 3"},
    {"SELECT 'a+b' + '--' FROM t;", "SELECT tsql_add('a+b', '--') AS \"\" FROM t"},
    {"SELECT getdate() as Hora", "SELECT getdate() as Hora"},
    {"UPDATE Comanda SET Abierta=0, Fecha_Cierre = getdate() WHERE ID_Comanda=1",
     "UPDATE Comanda SET Abierta=0, Fecha_Cierre = getdate() WHERE ID_Comanda=1"},
    // Connection-local tables.
    {"CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (500),ID_Impresora Int,Tipo Char(1), Tiempo Int)",
     "CREATE TEMP TABLE \"#Tmp_Imprimir\" (ID INTEGER PRIMARY KEY AUTOINCREMENT,Texto Varchar (500) COLLATE ES_CI,"
     "ID_Impresora Int,Tipo Char(1) COLLATE ES_CI, Tiempo Int)"},
    {"CREATE TABLE #tmpObs(Id_Promocion INT,Cantidad INT)", "CREATE TEMP TABLE \"#tmpObs\"(Id_Promocion INT,Cantidad INT)"},
    {"DROP TABLE #Tmp_Imprimir_C", "DROP TABLE temp.\"#Tmp_Imprimir_C\""},
    {"INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) SELECT 'x' + Nombre, 1, 'P', 1 FROM p",
     "INSERT INTO \"#Tmp_Imprimir\" (Texto,ID_Impresora,Tipo,Tiempo) SELECT tsql_add('x', Nombre), 1, 'P', 1 FROM p"},
    // Savepoints pass as they are.
    {"ROLLBACK TO SAVEPOINT procedure_call", "ROLLBACK TO SAVEPOINT procedure_call"},
    // What it cannot read passes as written, for the engine to refuse.
    {"SELECT a COLLATE CASE FROM t", "SELECT a COLLATE CASE FROM t"},
};

// Every case must come back as an ordinary statement, with exactly the expected text.
TEST(Translator, WritesTsqlInSqliteDialect)
{
    for (const TranslationCase& c : kTranslations) {
        SCOPED_TRACE(c.tsql);
        const Statement statement = tsql::translate(QString::fromUtf8(c.tsql), kNoSchema);
        EXPECT_EQ(statement.kind, Statement::Kind::Sql);
        EXPECT_EQ(statement.sql.toStdString(), c.sqlite);
    }
}

TEST(Translator, ReadsALoneNameAsAProcedureOrARecordsetSource)
{
    // A bare name, with or without dbo. and a trailing semicolon, becomes a SELECT of everything
    // from that name.
    for (const char* text : {"Vw_Empleados_Sin_Tarjeta", "Fin_Dia", " dbo.Clientes ;"}) {
        SCOPED_TRACE(text);
        const Statement statement = tsql::translate(QString::fromUtf8(text), kNoSchema);
        EXPECT_EQ(statement.kind, Statement::Kind::BareName);
        EXPECT_EQ(statement.sql, "SELECT * FROM " + QString::fromUtf8(text).remove(';').trimmed());
    }
    // A temporary table name is quoted, as in the CREATE and DROP cases.
    EXPECT_EQ(tsql::translate("#Tmp_Imprimir", kNoSchema).sql, "SELECT * FROM \"#Tmp_Imprimir\"");
}

struct CallCase {
    const char* tsql;
    const char* name;
    QVariantList arguments;
};

TEST(Translator, ReadsProcedureCallsWithLiteralArguments)
{
    // EXEC and execute are optional and dbo. is dropped from the name. Integers come back as
    // 64-bit values, N'O''Neil' becomes O'Neil, 17.25 a double and NULL a null value.
    const CallCase cases[] = {
        {"Totalizar_Cuenta 12,1,3", "Totalizar_Cuenta", {12LL, 1LL, 3LL}},
        {"EXEC Totalizar_Cuenta 'T',1,'TC'", "Totalizar_Cuenta", {"T", 1LL, "TC"}},
        {"execute dbo.Mandar_Impresion 4 , 'juan' ,N'O''Neil', -2, 17.25, NULL", "Mandar_Impresion",
         {4LL, "juan", "O'Neil", -2LL, 17.25, QVariant()}},
        {"exec Fin_Dia", "Fin_Dia", {}},
        {"procFirmarEmpleado 1,0", "procFirmarEmpleado", {1LL, 0LL}},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.tsql);
        const Statement statement = tsql::translate(QString::fromUtf8(c.tsql), kNoSchema);
        EXPECT_EQ(statement.kind, Statement::Kind::ProcedureCall);
        EXPECT_EQ(statement.name, c.name);
        EXPECT_EQ(statement.arguments, c.arguments);
    }
}

TEST(Translator, RefusesWhatIsNotOneReadableStatement)
{
    // The refused texts fall into these groups: nothing at all; two statements, with or without a
    // semicolon between them; empty or parenthesised arguments; unclosed quotes, brackets or
    // comments and unbalanced parentheses; TOP forms other than a literal count on a SELECT; and
    // IDENTITY with a seed other than (1, 1) or on a text column.
    const char* refused[] = {
        "",
        "  -- nothing\n",
        "SELECT 1; SELECT 2",
        "SELECT 1 SELECT 2",
        "UPDATE Cuenta SET Total=0 DELETE FROM Cuenta",
        "DELETE FROM Cuenta WHERE ID_Comanda=1 INSERT INTO Cuenta VALUES (1)",
        "INSERT INTO t VALUES (1) SELECT 2",
        "Totalizar_Cuenta 1,,3",
        "Totalizar_Cuenta 1,2,",
        "Totalizar_Cuenta ,1",
        "EXEC",
        "Totalizar_Cuenta (1,2)",
        "SELECT 'unclosed",
        "SELECT [unclosed",
        "SELECT (1",
        "SELECT 1)",
        "SELECT 1 /* open",
        "SELECT TOP 10 PERCENT a FROM t",
        "SELECT TOP (?) a FROM t",
        "DELETE TOP (1) FROM t",
        "CREATE TABLE #t (ID Int IDENTITY (100, 5))",
        "CREATE TABLE #t (ID Varchar(5) IDENTITY)",
    };
    // Each text must throw a command text error. If translate returns, the case is marked failed.
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        try {
            tsql::translate(QString::fromUtf8(text), kNoSchema);
            ADD_FAILURE() << "translated";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.number(), db::kCommandTextError);
        }
    }
}

TEST(Translator, KeepsStatementsThatHoldTheirOwnSelect)
{
    // These hold a second SELECT or a DELETE or UPDATE keyword inside one statement and must be
    // read as one. Compare "INSERT INTO t VALUES (1) SELECT 2", which is refused as two.
    for (const char* text : {"INSERT INTO t (a) SELECT a FROM s", "SELECT a FROM t UNION ALL SELECT b FROM u",
                             "CREATE VIEW v AS SELECT a FROM t", "SELECT a FROM t WHERE a IN (SELECT b FROM u)",
                             "CREATE TABLE x (a INTEGER REFERENCES y ON DELETE CASCADE ON UPDATE SET NULL)"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(tsql::translate(QString::fromUtf8(text), kNoSchema));
    }
}

} // namespace

namespace {

TEST(Translator, WritesALongPlusChainInOnePass)
{
    // The & operator shares the level of + and -, so the whole chain folds left to right.
    EXPECT_EQ(tsql::translate("SELECT a + b - c + d & e + f FROM t", kNoSchema).sql,
              "SELECT tsql_add(tsql_add(tsql_add(a, b) - c, d) & e, f) AS \"\" FROM t");
    // A chain of 20000 "+1" must translate without tripping the nesting bound of the next test,
    // with exactly one tsql_add per "+".
    QString chain = "SELECT 1";
    for (int k = 0; k < 20000; ++k)
        chain += "+1";
    const QString sql = tsql::translate(chain, kNoSchema).sql;
    EXPECT_TRUE(sql.startsWith("SELECT tsql_add(tsql_add(")) << sql.left(40).toStdString();
    EXPECT_EQ(sql.count("tsql_add("), 20000);
}

TEST(Translator, RefusesNestingBeyondItsBound)
{
    // Both one level past tsql::kMaxNesting and a depth of 11000 must be refused with the nesting
    // message rather than translated.
    for (const int depth : {tsql::kMaxNesting + 1, 11000}) {
        const QString parentheses = "SELECT " + QString(depth, u'(') + '1' + QString(depth, u')');
        // Each level is a CASE whose THEN opens a parenthesis, so the CASE and the parenthesis
        // nest together.
        const QString cases = QStringLiteral("SELECT CASE WHEN 1=1 THEN (").repeated(depth) + "SELECT 1"
                              + QStringLiteral(") END").repeated(depth);
        for (const QString& text : {parentheses, cases}) {
            try {
                tsql::translate(text, kNoSchema);
                ADD_FAILURE() << depth;
            } catch (const db::DbError& error) {
                EXPECT_EQ(error.number(), db::kCommandTextError);
                EXPECT_TRUE(error.description().contains("nested too deeply")) << error.description().toStdString();
            }
        }
    }
}

// Statements read against a schema of typed columns.
class TypedTranslation : public ::testing::Test {
protected:
    // The columns cover money, varchar, datetime, smalldatetime and decimal types, plus an
    // autoincrement key on Diario, so the translator has typed columns to convert to.
    void SetUp() override
    {
        connection_.openFile(environment_.path() + "/tipos.db", true);
        connection_.executeScript(
            "CREATE TABLE Cuenta (ID int, Total money, Nota varchar(20), Fecha datetime, Minuto smalldatetime, Tasa decimal(5,2));"
            "CREATE TABLE Empleado (ID int, Contraseña varchar(255));"
            "CREATE TABLE Diario (ID INTEGER PRIMARY KEY AUTOINCREMENT, Texto text, Fecha datetime);");
    }

    // Translates against this connection's catalog, so the tables created in SetUp are known.
    QString sql(const char* tsql) { return tsql::translate(QString::fromUtf8(tsql), connection_.catalog()).sql; }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection connection_;
};

TEST_F(TypedTranslation, ValuesWrittenToTypedColumnsAreConvertedAndChecked)
{
    // money is converted with 4 decimals, decimal(5,2) with 2, and varchar(20) is cut at 20, while
    // int passes untouched. datetime takes flag 0 and smalldatetime flag 1. An INSERT from a
    // SELECT is wrapped in tsql_values, so only the Nota column is converted by position.
    const TranslationCase cases[] = {
        {"UPDATE Cuenta SET Total = Total + 1, Nota='x', ID=2 WHERE ID=1",
         "UPDATE Cuenta SET Total = tsql_decimal(tsql_add(Total, 1), 4), Nota=tsql_text('x', 20), ID=2 WHERE ID=1"},
        {"UPDATE c SET c.Fecha=getdate(), Minuto=NULL FROM Cuenta c",
         "UPDATE c SET c.Fecha=tsql_datetime(getdate(), 0), Minuto=tsql_datetime(NULL, 1) FROM Cuenta c"},
        {"INSERT INTO Cuenta (Tasa, Nota) VALUES (1.005, ?), (2, 'y')",
         "INSERT INTO Cuenta (Tasa, Nota) VALUES (tsql_decimal(1.005, 2), tsql_text(?, 20)), (tsql_decimal(2, 2), tsql_text('y', 20))"},
        {"INSERT INTO Cuenta (ID, Nota) SELECT TOP 1 ID, Contraseña FROM Empleado ORDER BY ID",
         "INSERT INTO Cuenta (ID, Nota) WITH tsql_values(\"tsql_1\", \"tsql_2\") AS (SELECT ID, Contraseña FROM Empleado "
         "ORDER BY ID LIMIT 1) SELECT \"tsql_1\", tsql_text(\"tsql_2\", 20) FROM tsql_values"},
        // The server fills an IDENTITY key itself.
        {"INSERT INTO Diario VALUES ('x', '20260201')",
         "INSERT INTO Diario(\"Texto\",\"Fecha\") VALUES ('x', tsql_datetime('20260201', 0))"},
        // Literals compared with date columns are read as the server reads them.
        {"SELECT ID FROM Cuenta c WHERE c.Fecha >= '01/02/2026 10:30' AND '20260202' > Fecha AND Nota = '01/02/2026'",
         "SELECT ID FROM Cuenta c WHERE c.Fecha >= '2026-02-01T10:30:00' AND '2026-02-02T00:00:00' > Fecha AND Nota = '01/02/2026'"},
        {"SELECT ID FROM Cuenta WHERE Minuto NOT BETWEEN '20260201 10:00:31' AND '2026-02-01T11:00' OR Fecha IN ('1/2/2026')",
         "SELECT ID FROM Cuenta WHERE Minuto NOT BETWEEN '2026-02-01T10:01:00' AND '2026-02-01T11:00:00' OR Fecha IN "
         "('2026-02-01T00:00:00')"},
        // Names in the schema's own spelling where SQLite would not find them.
        {"SELECT CONTRASEÑA, [contraseÑa], [contraseña], id FROM EMPLEADO",
         "SELECT \"Contraseña\", \"Contraseña\", \"contraseña\", id FROM EMPLEADO"},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.tsql);
        EXPECT_EQ(sql(c.tsql).toStdString(), c.sqlite);
    }
    // This literal compared with a datetime column is refused with DbError.
    EXPECT_THROW(sql("SELECT ID FROM Cuenta WHERE Fecha = '2026-02-01'"), db::DbError);
}

TEST(StatementCache, KeepsTheMostRecentWithinItsBoundsAndLetsEvictedEntriesLive)
{
    // The cache is bounded to 3 entries and 100 bytes. After a and b it holds 80 bytes, and
    // find("a") makes a the most recently used.
    sqlite_engine::StatementCache<int> cache(3, 100);
    cache.insert("a", std::make_shared<int>(1), 40);
    cache.insert("b", std::make_shared<int>(2), 40);
    const std::shared_ptr<int> held = cache.find("a");
    cache.insert("c", std::make_shared<int>(3), 40);  // over 100 bytes: b, the least recently used, goes
    EXPECT_TRUE(cache.find("a"));
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("c"));
    EXPECT_LE(cache.bytes(), 100);
    // An entry larger than the whole byte bound is dropped at once instead of being stored.
    cache.insert("huge", std::make_shared<int>(4), 101);  // larger than the whole bound: not kept
    EXPECT_FALSE(cache.find("huge"));
    cache.insert("d", std::make_shared<int>(5), 10);
    cache.insert("e", std::make_shared<int>(6), 10);
    // Adding d and e would make four entries, so one is evicted to keep the count at 3.
    EXPECT_EQ(cache.size(), 3u);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    // The pointer taken before the evictions and clear() still reads 1.
    EXPECT_EQ(*held, 1);  // what a caller holds outlives its eviction
}

} // namespace

/*
 * Runs the branch database tool as a child process for each command and checks its exit status,
 * standard output and standard error. init creates the demo branch file and refuses to run over an
 * existing one. sql runs a single statement: it prints the rows under a tab-separated header, or
 * counts the changed rows, and it fails without touching a missing file. ruta prints the file the
 * station opens from the settings, or refuses a database name that is a path.
 */
#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// The branch database tool, run as support staff run it.
class KalvoDb : public ::testing::Test {
protected:
    // Stays at -1 with empty texts when the tool runs past 30 seconds or crashes, so a hang or
    // crash fails the test instead of passing as status 0.
    struct Result {
        int status = -1;
        QString out, err;
    };

    static Result run(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(KALVO_DB_PROGRAM), arguments);
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
            return {};
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }

    Result sql(const QString& text) { return run({"sql", archivo_, text}); }

    TempEnvironment environment_;
    // The database goes in a "sucursal" subfolder that does not exist yet, so init has to create
    // the folder, and the key test checks the folder is gone when init fails.
    const QString archivo_ = environment_.path() + "/sucursal/DIVUDUZ.db";
};

TEST_F(KalvoDb, InitCreatesTheDemoBranchOnceAndSqlPrintsRowsUnderAHeader)
{
    const Result init = run({"init", archivo_});
    ASSERT_EQ(init.status, 0) << init.err.toStdString();
    EXPECT_TRUE(QFile::exists(archivo_));

    const Result rows = sql("SELECT ID_Terminal, Nombre_Terminal FROM Terminal ORDER BY ID_Terminal");
    EXPECT_EQ(rows.status, 0) << rows.err.toStdString();
    EXPECT_EQ(rows.out, "ID_Terminal\tNombre_Terminal\n1\tCAJA 1\n2\tMESERO 2\n");

    const Result changed = sql("UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=2");
    EXPECT_EQ(changed.status, 0) << changed.err.toStdString();
    // The count message changes with the number of rows: "1 fila cambiada", "2 filas cambiadas".
    EXPECT_EQ(changed.out, "1 fila cambiada\n");
    EXPECT_EQ(sql("UPDATE Terminal SET Reiniciar=0").out, "2 filas cambiadas\n");
    EXPECT_EQ(sql("UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=2").out, "1 fila cambiada\n");

    // The second init fails and leaves the data alone: Reiniciar=1 is still there, and a true
    // value prints as True.
    const Result again = run({"init", archivo_});
    EXPECT_NE(again.status, 0);
    EXPECT_EQ(sql("SELECT Reiniciar FROM Terminal WHERE ID_Terminal=2").out, "Reiniciar\nTrue\n");
}

TEST_F(KalvoDb, AFailingStatementGivesItsErrorAndANonZeroStatus)
{
    ASSERT_EQ(run({"init", archivo_}).status, 0);
    const struct {
        const char* text;
        const char* error;
    } casos[] = {
        {"SELECT x FROM Nada", "no such table: Nada"},
        {"UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=1; DELETE FROM Terminal", "only one statement"},
    };
    for (const auto& caso : casos) {
        const Result result = sql(caso.text);
        EXPECT_NE(result.status, 0) << caso.text;
        EXPECT_TRUE(result.out.isEmpty()) << caso.text;
        EXPECT_TRUE(result.err.contains(caso.error)) << result.err.toStdString();
    }
    EXPECT_EQ(sql("SELECT Count(*) AS n FROM Terminal WHERE Reiniciar=1").out, "n\n0\n");
    const Result missing = run({"sql", environment_.path() + "/otra.db", "SELECT 1"});
    EXPECT_NE(missing.status, 0);
    EXPECT_FALSE(QFile::exists(environment_.path() + "/otra.db"));
}

TEST_F(KalvoDb, InitThatCannotHaveTheKeyLeavesNoDatabase)
{
    const QString llave = environment_.path() + "/llave";
    Settings::write("ArchivoLlave", llave);
    // ArchivoLlave names a folder, so no key file can be written there. The error names that path,
    // and the sucursal folder is removed.
    QDir().mkpath(llave);
    const Result init = run({"init", archivo_});
    EXPECT_NE(init.status, 0);
    EXPECT_TRUE(init.err.contains(llave)) << init.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(archivo_).path()));
}

TEST_F(KalvoDb, RutaPrintsTheFileTheStationOpensOrRefusesANameThatIsAPath)
{
    const QString carpeta = environment_.dataFolder() + "/kalvo/";
    const struct {
        QString motor;
        QString nombre;  // BASE_DE_DATOS; "-" for none
        int status;
        QString out;
    } casos[] = {
        {"sqlite", "-", 0, carpeta + "DIVUDUZ.db\n"},
        {"SQLite", "Sucursal2", 0, carpeta + "Sucursal2.db\n"},
        {"sqlite", "../x", 1, ""},
        {"sqlite", "a/b", 1, ""},
        {"sqlite", environment_.path() + "/otra", 1, ""},
        {"sqlite", "a\\b", 1, ""},
        {"sqlite", "", 1, ""},
        {"odbc", "../x", 0, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        // The settings file is removed each round, so a BASE_DE_DATOS from an earlier case does
        // not carry over into a "-" case.
        QFile::remove(Settings::filePath());
        Settings::write("MOTOR", caso.motor);
        if (caso.nombre != "-")
            Settings::write("BASE_DE_DATOS", caso.nombre);
        const Result ruta = run({"ruta"});
        EXPECT_EQ(ruta.status, caso.status);
        EXPECT_EQ(ruta.out, caso.out);
        if (caso.status != 0) {
            EXPECT_TRUE(ruta.err.contains("(BASE_DE_DATOS) no es válido")) << ruta.err.toStdString();
        }
    }
}

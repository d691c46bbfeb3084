/*
 * Exercises the station's statement routines against a fresh demo branch database that the
 * BaseSucursal fixture builds and connects before each test. Each test runs ActualizarTabla,
 * InsertarEnTabla, BorrarDeTabla, EjecutarSQL, ObtenerCampo or AbrirRecordset, then checks three
 * things together: the value returned, the rows left in the database, and the lines the day's log
 * gained, read back through bitacora(). The connection tests change the settings that
 * ConectarBaseDatos reads and then reconnect, relying on the fixture's SetUp to reset global state
 * and rebuild the database for the next test. Message boxes are answered through responderMensaje
 * or mensajesDurante, and TearDown expects no queued answer to be left over.
 */
#include "BaseSucursal.h"

#include "core/Credenciales.h"
#include "engine/odbc/OdbcConnection.h"
#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using BaseDatos = BaseSucursal;

// The table covers the empty string, lone and paired apostrophes, and a non-ASCII letter, so only
// apostrophes may change: O'Neil becomes O''Neil, one extra quote for each apostrophe.
TEST(DuplicarApostrofes, DoublesEveryApostropheAndNothingElse)
{
    const struct {
        QString in, out;
    } cases[] = {{"", ""}, {"'", "''"}, {"''", "''''"}, {"O'Neil", "O''Neil"}, {"Peña 'x' y", "Peña ''x'' y"}};
    for (const auto& c : cases)
        EXPECT_EQ(DuplicarApostrofes(c.in), c.out) << c.in.toStdString();
}

// Each case pairs a routine with the exact statement it should build and how many log lines hold
// that text: updates and inserts two, a delete or a raw EjecutarSQL one, and a failing statement
// (an empty value, an unknown table) none.
TEST_F(BaseDatos, StatementsAreLoggedTwiceOnceOrNotAtAll)
{
    const QString update = "UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=2";
    const QString insert = "INSERT INTO Bitacora(FechaHora,ID_Empleado,Texto) VALUES('2026-12-14T13:05:00',2,'Pago')";
    const QString remove = "DELETE FROM Bitacora WHERE ID_Empleado=2";
    const QString plain = "UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2";
    const struct {
        std::function<bool()> run;
        QString text;
        int times;
    } cases[] = {
        {[] { return ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=2"); }, update, 2},
        {[] { return InsertarEnTabla("Bitacora", "FechaHora,ID_Empleado,Texto", "'2026-12-14T13:05:00',2,'Pago'"); },
         insert, 2},
        {[] { return BorrarDeTabla("Bitacora", "ID_Empleado=2"); }, remove, 1},
        {[&plain] { return EjecutarSQL(plain); }, plain, 1},
        {[] { return ActualizarTabla("Terminal", "Reiniciar=", "ID_Terminal=2"); }, "UPDATE Terminal SET Reiniciar= WHERE ID_Terminal=2", 0},
        {[] { return EjecutarSQL("UPDATE Nada SET x=1"); }, "UPDATE Nada SET x=1", 0},
    };
    // The result must be true exactly when the text is expected in the log, so a failure is
    // checked both by its return and by its absence from the log.
    for (const auto& c : cases) {
        const bool ok = c.run();
        EXPECT_EQ(ok, c.times > 0) << c.text.toStdString();
        EXPECT_EQ(bitacora().count(c.text), c.times) << c.text.toStdString();
    }
    // The insert and then the delete ran on the same employee, so no row for employee 2 is left.
    EXPECT_EQ(ObtenerCampo("Count(*)", "Bitacora", "ID_Empleado=2").toLongLong(), 0);
}

// The doubled apostrophe in the condition shows that the journal keeps the statement character for
// character, quotes included.
TEST_F(BaseDatos, DeleteIsJournalledExactlyAsRun)
{
    ASSERT_TRUE(InsertarEnTabla("Bitacora", "FechaHora,ID_Empleado,Texto", "'2026-12-14T13:05:00',3,'O''Neil pagó'"));
    EXPECT_TRUE(BorrarDeTabla("Bitacora", "Texto='O''Neil pagó'"));
    const QString borrado = "DELETE FROM Bitacora WHERE Texto='O''Neil pagó'";
    // The delete is recorded as a row of Transacciones; an empty condition makes ObtenerCampo read
    // the first row it finds.
    EXPECT_EQ(ObtenerCampo("Transaccion", "Transacciones", "").toString(), borrado);
    EXPECT_EQ(ObtenerCampo("Count(*)", "Bitacora", "").toLongLong(), 0);
    EXPECT_EQ(bitacora().count(borrado), 1);
    // Writing the journal row adds no log line of its own; only the delete is logged.
    EXPECT_EQ(bitacora().filter("Transacciones").size(), 0);
}

TEST_F(BaseDatos, FailingDeleteReachesTheCallerWithNoJournalAndNoLogLine)
{
    // A failing delete throws db::DbError to the caller rather than returning false, and it leaves
    // neither a Transacciones row nor a DELETE log line.
    EXPECT_THROW(BorrarDeTabla("Nada", "x=1"), db::DbError);
    EXPECT_EQ(ObtenerCampo("Count(*)", "Transacciones", "").toLongLong(), 0);
    EXPECT_TRUE(bitacora().filter("DELETE").isEmpty());
}

TEST_F(BaseDatos, ObtenerCampoGivesTheValueOrAnEmptyText)
{
    // Values keep their column's type: a count comes back as qlonglong, a numeric parameter as a
    // double, and a bit column as bool.
    EXPECT_EQ(ObtenerCampo("Count(*)", "Terminal", ""), QVariant(qlonglong(2)));
    EXPECT_EQ(ObtenerCampo("Nombre_Terminal", "Terminal", "ID_Terminal=1"), QVariant("CAJA 1"));
    EXPECT_EQ(ObtenerCampo("Valor_Num", "Parametros", "Id_Parametro='TC_US'"), QVariant(17.25));
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    // An order id of 0 yields an empty text here, and no value of another type.
    EXPECT_EQ(ObtenerCampo("Fecha_apertura", "Comanda", "ID_Comanda=0").toString(), "");
    const struct {
        QString field, table, condition;
    } empty[] = {
        {"Nombre_Terminal", "Terminal", "ID_Terminal=99"},  // no row
        {"Num_Tarjeta", "Empleado", "ID_Empleado=1"},       // NULL
        {"Nada", "Terminal", ""},                           // failure
        {"x", "NoExiste", ""},
    };
    for (const auto& c : empty) {  // silent: a message box would fail the test
        const QVariant value = ObtenerCampo(c.field, c.table, c.condition);
        // Every empty case gives a QString rather than an invalid QVariant, so a caller can
        // compare the result with an empty text.
        EXPECT_EQ(value.typeId(), QMetaType::QString) << c.field.toStdString();
        EXPECT_EQ(value.toString(), "") << c.field.toStdString();
    }
    // Even the failing lookups above write no log line.
    EXPECT_TRUE(bitacora().isEmpty());
}

TEST_F(BaseDatos, DatesComeBackAsDates)
{
    ASSERT_TRUE(InsertarEnTabla("Bitacora", "FechaHora,ID_Empleado,Texto", "'2026-02-01T21:30:05',1,'x'"));
    // A date stored as ISO text reads back as a QDateTime, both from the column itself and through
    // MAX, which is an expression rather than a column.
    EXPECT_EQ(ObtenerCampo("FechaHora", "Bitacora", "").toDateTime(),
              QDateTime(QDate(2026, 2, 1), QTime(21, 30, 5)));
    EXPECT_EQ(ObtenerCampo("MAX(FechaHora)", "Bitacora", "").toDateTime(),
              QDateTime(QDate(2026, 2, 1), QTime(21, 30, 5)));
}

TEST_F(BaseDatos, UpdateWithAnEmptyConditionFailsAndIsReported)
{
    // An error in the command text is only logged: a message box would fail the test.
    EXPECT_FALSE(ActualizarTabla("Terminal", "Reiniciar=1", ""));
    const QStringList lines = bitacora();
    // The first three lines are, in order, the provider's error list, a line with the ME prefix
    // and the number, and the same number alone; the test checks only how each one begins or ends.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("42000")) << lines[0].toStdString();  // the provider's error list first
    EXPECT_TRUE(lines[1].startsWith("ME-2147217900")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("-2147217900")) << lines[2].toStdString();
    // The update without a condition must not have touched any terminal.
    EXPECT_EQ(ObtenerCampo("Count(*)", "Terminal", "Reiniciar=1").toLongLong(), 0);
}

TEST_F(BaseDatos, ATextLongerThanItsColumnIsRefusedAndReportedAsTheServersTruncation)
{
    // ok starts as true, so the check below proves that the routine set it to false.
    bool ok = true;
    const QStringList messages = mensajesDurante([&] {
        ok = ActualizarTabla("Terminal", "Estado_Terminal='AB'", "ID_Terminal=1");
    });
    EXPECT_FALSE(ok);
    // Exactly one message is shown: the number, the BDME marker and the server's truncation text,
    // the same as the last log line.
    EXPECT_EQ(messages, QStringList{"-2147217833 BDME String or binary data would be truncated."});
    // Three log lines follow in order: the provider's error line, the ME line, and the text of the
    // message shown.
    EXPECT_EQ(bitacora(), (QStringList{"8152String or binary data would be truncated.22001",
                                       "ME-2147217833String or binary data would be truncated.",
                                       "-2147217833 BDME String or binary data would be truncated."}));
    // The column still reads A, so the refused update wrote nothing.
    EXPECT_EQ(ObtenerCampo("Estado_Terminal", "Terminal", "ID_Terminal=1").toString(), "A");
}

TEST_F(BaseDatos, AbrirRecordsetGivesEveryRowOrReportsAndGivesNone)
{
    // rows stands on its first row, so field() reads employee 1's user; the field name matches
    // whatever its case, 'usuario' for Usuario.
    auto rows = AbrirRecordset("SELECT ID_Empleado, Usuario FROM Empleado ORDER BY ID_Empleado");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->recordCount(), 4);
    EXPECT_EQ(rows->field("usuario").toString(), "ADMIN");
    // A missing table gives a null result without a message box, yet one log line with the ME
    // prefix and the engine's text is still written.
    EXPECT_FALSE(AbrirRecordset("SELECT * FROM Nada"));  // object not found is silent
    EXPECT_EQ(bitacora(), QStringList{"ME-2147217865no such table: Nada"});
}

TEST_F(BaseDatos, CredentialsAndCardNumbersNeverReachTheLogInClear)
{
    // Each form through the real routines; the logged copy, or for a failure
    // the start of the error line that quotes the text near the error.
    const struct {
        // forma names the case in the trace; logged is a prefix, since the line written may go on
        // past it.
        const char* forma;
        std::function<bool()> run;
        QString logged;
    } cases[] = {
        {"literal after the column", [] { return ActualizarTabla("Empleado", "Num_Tarjeta='SECRETO'", "ID_Empleado=2"); },
         "UPDATE Empleado SET Num_Tarjeta='***' WHERE ID_Empleado=2"},
        {"inside a function", [] { return ActualizarTabla("Empleado", "Contraseña=UPPER('secreto')", "ID_Empleado=2"); },
         "UPDATE Empleado SET Contraseña=UPPER('***') WHERE ID_Empleado=2"},
        {"column inside a function", [] { return EjecutarSQL("UPDATE Empleado SET Firmado=0 WHERE RTRIM(Num_Tarjeta)='SECRETO'"); },
         "UPDATE Empleado SET Firmado=0 WHERE RTRIM(Num_Tarjeta)='***'"},
        {"after +", [] { return ActualizarTabla("Empleado", "Num_Tarjeta='SEC' + 'RETO'", "ID_Empleado=2"); },
         "UPDATE Empleado SET Num_Tarjeta='***' + '***' WHERE ID_Empleado=2"},
        {"BETWEEN ... AND", [] { return EjecutarSQL("UPDATE Empleado SET Firmado=0 WHERE Contraseña BETWEEN 'A' AND 'SECRETO'"); },
         "UPDATE Empleado SET Firmado=0 WHERE Contraseña BETWEEN '***' AND '***'"},
        {"CASE ... WHEN/THEN",
         [] { return ActualizarTabla("Empleado", "Contraseña=CASE WHEN Usuario='JPEREZ' THEN 'SECRETO' END", "ID_Empleado=2"); },
         "UPDATE Empleado SET Contraseña=CASE WHEN Usuario='***' THEN '***' END WHERE ID_Empleado=2"},
        {"INSERT ... SELECT",
         [] { return EjecutarSQL("INSERT INTO Empleado(ID_Empleado,Usuario,Contraseña) SELECT 9,'E9','SECRETO'"); },
         "INSERT INTO Empleado(ID_Empleado,Usuario,Contraseña) SELECT 9,'***','***'"},
        {"multi-row VALUES",
         [] { return InsertarEnTabla("Empleado", "ID_Empleado,Usuario,Num_Tarjeta", "10,'E10','SECRETO'),(11,'E11','SECRETO2'"); },
         "INSERT INTO Empleado(ID_Empleado,Usuario,Num_Tarjeta) VALUES(10,'***','***'),(11,'***','***')"},
        {"INSERT without a column list, naming the column elsewhere",
         [] { return EjecutarSQL("INSERT INTO Empleado SELECT 12,'E12','','','','SECRETO','SECRETO',0,0,0 "
                                 "WHERE NOT EXISTS (SELECT Contraseña FROM Empleado WHERE ID_Empleado=12)"); },
         "INSERT INTO Empleado SELECT 12,'***','***','***','***','***','***',0,0,0 WHERE NOT EXISTS "
         "(SELECT Contraseña FROM Empleado WHERE ID_Empleado=12)"},
        {"INSERT without a column list into the employees",
         [] { return EjecutarSQL("INSERT INTO Empleado VALUES (13,'E13','','','','SECRETO','SECRETO',0,0,0)"); },
         "INSERT INTO Empleado VALUES (13,'***','***','***','***','***','***',0,0,0)"},
        {"INSERT without a column list into the customers",
         [] { return EjecutarSQL("INSERT INTO Clientes VALUES (7004, 'Eva', 'SECRETO')"); },
         "INSERT INTO Clientes VALUES (7004, '***', '***')"},
        {"double-quoted name", [] { return ActualizarTabla("Empleado", "\"CONTRASEÑA\"='SECRETO'", "ID_Empleado=3"); },
         "UPDATE Empleado SET \"CONTRASEÑA\"='***' WHERE ID_Empleado=3"},
        {"deleted, journalled in clear", [] { return BorrarDeTabla("Empleado", "Contraseña='SECRETO' AND ID_Empleado=12"); },
         "DELETE FROM Empleado WHERE Contraseña='***' AND ID_Empleado=12"},
        {"failing, the error quoting the value",
         [] { return ActualizarTabla("Empleado", "Contraseña='SECRETO", "ID_Empleado=3"); },
         "ME-2147217900Unclosed quotation mark after the character string '***"},
        {"failing, the value read as a name", [] { return EjecutarSQL("UPDATE Empleado SET Contraseña=SECRETO WHERE ID_Empleado=3"); },
         "ME-2147217900Invalid column name '***'."},
        {"card-length number", [] { return ActualizarTabla("Cuenta", "CveCliente=4000123412341234", "ID_Comanda=1"); },
         "UPDATE Cuenta SET CveCliente='***' WHERE ID_Comanda=1"},
        {"card-length number in a failing statement",
         [] { return EjecutarSQL("UPDATE Cuenta SET CveCliente=1 WHERE Texto='4000123412341234"); },
         "ME-2147217900Unclosed quotation mark after the character string '***"},
        {"a statement without credentials", [] { return ActualizarTabla("Terminal", "Nombre_Terminal='CAJA 9'", "ID_Terminal=2"); },
         "UPDATE Terminal SET Nombre_Terminal='CAJA 9' WHERE ID_Terminal=2"},
    };
    // The customers with their loyalty card number, a credential column.
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion())
        .executeScript("DROP TABLE Clientes; CREATE TABLE Clientes (CveCliente int, Nombre varchar(50), Numtarjeta varchar(20))");
    // Only the lines each case added are searched, so a masked line left by an earlier case cannot
    // satisfy a later one; any message a failing case shows is answered by mensajesDurante.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forma);
        const int before = bitacora().size();
        mensajesDurante([&] { c.run(); });
        const QStringList added = bitacora().mid(before);
        EXPECT_TRUE(std::any_of(added.begin(), added.end(), [&](const QString& line) { return line.startsWith(c.logged); }))
            << added.join('\n').toStdString();
    }
    // As a branch server's statement may name the table: with its owner, bracketed, without INTO.
    EXPECT_EQ(OcultarCredenciales("INSERT dbo.[Clientes] VALUES (7, 'Eva', 'X')"), "INSERT dbo.[Clientes] VALUES (7, '***', '***')");
    // A column list that names no credential column leaves the values in clear.
    EXPECT_EQ(OcultarCredenciales("INSERT INTO Clientes (CveCliente, Nombre) VALUES (7, 'Eva')"),
              "INSERT INTO Clientes (CveCliente, Nombre) VALUES (7, 'Eva')");
    // Last, the whole log is searched for every secret, including the fragment RETO from the
    // concatenated case and the sixteen-digit number.
    const QString log = bitacora().join('\n');
    for (const char* secret : {"SECRETO", "secreto", "RETO", "4000123412341234"})
        EXPECT_FALSE(log.contains(secret)) << secret;
    // What ran is unchanged, the journal included.
    EXPECT_EQ(ObtenerCampo("Contraseña", "Empleado", "ID_Empleado=9").toString(), "SECRETO");
    // Masking applies only to log lines: the inserted row and the journalled delete keep the real
    // text.
    EXPECT_EQ(ObtenerCampo("Transaccion", "Transacciones", "").toString(),
              "DELETE FROM Empleado WHERE Contraseña='SECRETO' AND ID_Empleado=12");
}

TEST_F(BaseDatos, ConnectingNeedsAServerSettingAndAnExistingDatabase)
{
    // With no server name, ConectarBaseDatos fails and shows exactly one message, answered by the
    // queued answer.
    kalvo.MsServidor.clear();
    QStringList shown;
    responderMensaje(shown);
    EXPECT_FALSE(ConectarBaseDatos());
    // No queued answer is left over, so the message did appear.
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(shown, QStringList{"No se encontro en el registro la ruta de la Base de Datos, llamar a soporte"});

    // A database that does not exist fails quietly.
    kalvo.MsServidor = "localhost";
    // A database name with no file behind it fails without a message; the connection stays closed,
    // and ObtenerCampo then gives an empty text.
    Settings::write("BASE_DE_DATOS", "OTRA");
    EXPECT_FALSE(ConectarBaseDatos());
    EXPECT_FALSE(MoConexion().isOpen());
    EXPECT_EQ(ObtenerCampo("Count(*)", "Terminal", "").toString(), "");

    // The key is written in lower case and still replaces OTRA, so setting keys match whatever
    // their case.
    Settings::write("base_de_datos", "DIVUDUZ");
    EXPECT_TRUE(ConectarBaseDatos());
    EXPECT_EQ(ObtenerCampo("Count(*)", "Terminal", "").toLongLong(), 2);
}

// A setting of the station's embedded connection, read past the statement layer.
static QString pragma(const char* nombre)
{
    sqlite3* handle = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle();
    sqlite3_stmt* sentencia = nullptr;
    // A length of -1 makes SQLite read the statement up to its terminating zero.
    sqlite3_prepare_v2(handle, (QByteArray("PRAGMA ") + nombre).constData(), -1, &sentencia, nullptr);
    QString valor;
    if (sqlite3_step(sentencia) == SQLITE_ROW)
        valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sentencia, 0)));
    // The statement is finalized on both paths, whether or not a row came back.
    sqlite3_finalize(sentencia);
    return valor;
}

TEST_F(BaseDatos, TheEmbeddedEngineWaitsTheSetSecondsForALockAndKeepsEveryCommitOnDisk)
{
    const struct {
        const char* valor;
        int segundos;
    } casos[] = {{nullptr, 5}, {"0", 0}, {" 12 ", 12}, {"x", 5}, {"-3", 5}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor ? caso.valor : "absent");
        // The absent case must run first, because each later case leaves its value written.
        if (caso.valor)
            Settings::write("ESPERA_BD", caso.valor);
        EXPECT_EQ(ConfiguracionConexion().lockWaitSeconds, caso.segundos);
        ASSERT_TRUE(ConectarBaseDatos());
        // busy_timeout is kept in milliseconds, so 12 seconds reads back as 12000.
        EXPECT_EQ(pragma("busy_timeout"), QString::number(caso.segundos * 1000));
        // SQLite reports the FULL synchronous level as 2.
        EXPECT_EQ(pragma("synchronous"), "2") << "FULL";
        EXPECT_EQ(pragma("journal_mode"), "wal");
    }
}

TEST_F(BaseDatos, TheEngineIsChosenBySetting)
{
    // The fixture connects through the embedded SQLite engine unless the setting says otherwise.
    ASSERT_TRUE(dynamic_cast<sqlite_engine::SqliteConnection*>(&MoConexion()));
    MoConexion().close();
    Settings::write("motor", "odbc");
    // The ODBC string points at the same SQLite file, so the update made through ODBC is seen
    // after switching back.
    Settings::write("CONEXION_ODBC", "DRIVER={SQLite3};Database=" + ConfiguracionConexion().sqliteFile);
    ASSERT_TRUE(ConectarBaseDatos());
    EXPECT_TRUE(dynamic_cast<odbc_engine::OdbcConnection*>(&MoConexion()));
    EXPECT_EQ(ObtenerCampo("Count(*)", "Terminal", "").toLongLong(), 2);
    EXPECT_TRUE(EjecutarSQL("UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=2"));
    MoConexion().close();
    // Upper-case MOTOR replaces the lower-case motor written above, which again shows that keys
    // match whatever their case.
    Settings::write("MOTOR", "sqlite");
    ASSERT_TRUE(ConectarBaseDatos());
    EXPECT_TRUE(dynamic_cast<sqlite_engine::SqliteConnection*>(&MoConexion()));
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=2"), QVariant(true));
}

TEST_F(BaseDatos, ADatabaseNameThatIsAPathIsRefusedWithAMessage)
{
    // A branch database where "../fuera" would lead from the data folder.
    const QString fuera = environment_.dataFolder() + "/fuera.db";
    // The file exists, so each refusal below comes from the name check and not from a missing
    // database.
    sqlite_engine::createDemoDatabase(fuera);
    // Relative steps, both separators, '..' inside a name, and an absolute path without its .db
    // ending are all refused.
    for (const QString& nombre :
         {QString("../fuera"), QString("a/b"), QString("..\\fuera"), QString("a..b"), fuera.chopped(3)}) {
        SCOPED_TRACE(nombre.toStdString());
        MoConexion().close();
        Settings::write("BASE_DE_DATOS", nombre);
        QStringList mensajes;
        responderMensaje(mensajes);
        EXPECT_FALSE(ConectarBaseDatos());
        // Each name gets one message that quotes it and names the setting, and the connection
        // stays closed.
        EXPECT_EQ(mensajes, QStringList{"El nombre de la base de datos \"" + nombre
                                        + "\" (BASE_DE_DATOS) no es válido: debe ser un nombre, no una ruta. "
                                          "Llame a soporte"});
        EXPECT_FALSE(MoConexion().isOpen());
    }
}

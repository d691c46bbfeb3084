/*
 * Keeps the program's one database connection and the helpers screens use to read a single value
 * and run updates, inserts and deletes through it. MoConexion makes the connection on first use
 * for the engine named by MOTOR; ConectarBaseDatos builds settings from the stored values, rejects
 * a database name that is a path, and opens them through AbrirConexion. Writes log their statement
 * with credentials hidden; failures go through ReportarErrorBD, which logs each error and shows a
 * box for some.
 */
#include "core/BaseDatos.h"

#include "core/Avisos.h"
#include "core/Bitacora.h"
#include "core/Credenciales.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace {

// engine records what the connection was made for, so AbrirConexion can replace it when the engine
// changes.
struct Conexion {
    std::unique_ptr<db::Connection> connection;
    QString engine;
};

Conexion& conexion()
{
    static Conexion instance;
    return instance;
}

QString motorConfigurado()
{
    // Trimmed and lower-cased, so " SQLite " picks the same engine as "sqlite"; absent means
    // sqlite.
    return Settings::read(QStringLiteral("MOTOR"), QStringLiteral("sqlite")).trimmed().toLower();
}

// Runs an update or insert: logged twice after success, reported on failure.
bool ejecutarYRegistrar(const QString& sql)
{
    try {
        MoConexion().execute(sql);
    } catch (const db::DbError& error) {
        // Credentials are hidden from the error before it is logged or shown.
        const db::DbError registrado = OcultarCredencialesEnError(sql, error);
        EscribirErroresADO(registrado.providerErrors());
        ReportarErrorBD(QStringLiteral("Base de Datos"), registrado);
        return false;
    }
    const QString registrado = OcultarCredenciales(sql);
    EscribirBitacora(registrado);
    EscribirBitacora(registrado);
    return true;
}

} // namespace

db::Connection& MoConexion()
{
    Conexion& actual = conexion();
    if (!actual.connection) {
        // Fixed at first use; a later change of MOTOR takes effect only through AbrirConexion.
        actual.engine = motorConfigurado();
        actual.connection = db::createConnection(actual.engine);
    }
    return *actual.connection;
}

db::ConnectionSettings ConfiguracionConexion()
{
    db::ConnectionSettings settings;
    settings.engine = motorConfigurado();
    settings.server = kalvo.MsServidor;
    settings.database = Settings::read(QStringLiteral("BASE_DE_DATOS"), QStringLiteral("DIVUDUZ"));
    settings.login = Settings::read(QStringLiteral("USUARIO_BD"), QStringLiteral("sa"));
    settings.password = Settings::read(QStringLiteral("CONTRASENA_BD"));
    settings.odbcDriver = Settings::read(QStringLiteral("DRIVER_ODBC"), QStringLiteral("SQL Server"));
    settings.odbcConnectionText = Settings::read(QStringLiteral("CONEXION_ODBC"));
    settings.sqliteFile = Paths::dataFolder() + '/' + settings.database + ".db";
    settings.commandTimeoutSeconds = 100000;
    bool segundos = false;
    // ESPERA_BD must be a whole number of seconds, 0 or more; an empty, non-numeric or negative
    // value leaves lockWaitSeconds as the settings' default.
    const int espera = Settings::read(QStringLiteral("ESPERA_BD")).trimmed().toInt(&segundos);
    if (segundos && espera >= 0)
        settings.lockWaitSeconds = espera;
    return settings;
}

QString ErrorDeConfiguracion(const db::ConnectionSettings& settings)
{
    // Under ODBC the name is a database on the server, not a file, so it is not checked.
    if (settings.engine == QLatin1String("odbc"))
        return {};
    const QString& nombre = settings.database;
    // Rejecting separators, ".." and NUL keeps the SQLite file inside the data folder; an empty
    // name is rejected too.
    if (!nombre.isEmpty() && !nombre.contains('/') && !nombre.contains('\\') && !nombre.contains(QLatin1String(".."))
        && !nombre.contains(QChar(0)))
        return {};
    return QStringLiteral("El nombre de la base de datos \"") + nombre
           + QStringLiteral("\" (BASE_DE_DATOS) no es válido: debe ser un nombre, no una ruta. Llame a soporte");
}

bool AbrirConexion(const db::ConnectionSettings& settings)
{
    try {
        Conexion& actual = conexion();
        // A new connection is made only when none exists or the engine changed; otherwise the same
        // one is closed and reopened with the new settings.
        if (!actual.connection || actual.engine != settings.engine) {
            actual.connection = db::createConnection(settings.engine);
            actual.engine = settings.engine;
        }
        actual.connection->close();
        actual.connection->open(settings);
        return true;
    } catch (const db::DbError& error) {
        // The connection's error, provider errors included, for whoever looks into a terminal without its database.
        EscribirBitacora(QStringLiteral("No se pudo conectar a la base de datos: ") + error.description());
        EscribirErroresADO(error.providerErrors());
        return false;
    } catch (...) {
        return false;
    }
}

bool ConectarBaseDatos()
{
    if (kalvo.MsServidor.isEmpty()) {
        MostrarMensaje(QStringLiteral("No se encontro en el registro la ruta de la Base de Datos, llamar a soporte"),
                       EstiloMsg::Critico);
        return false;
    }
    const db::ConnectionSettings settings = ConfiguracionConexion();
    const QString error = ErrorDeConfiguracion(settings);
    if (!error.isEmpty()) {
        MostrarMensaje(error, EstiloMsg::Critico);
        return false;
    }
    return AbrirConexion(settings);
}

QVariant ObtenerCampo(const QString& field, const QString& table, const QString& condition)
{
    QString sql = "SELECT " + field + " FROM " + table;
    if (!condition.isEmpty())
        sql += " WHERE " + condition;
    try {
        const std::unique_ptr<db::Recordset> rows = MoConexion().query(sql);
        // No row, no column, a NULL value and a failed query all give the same empty text.
        if (rows->eof() || rows->fieldCount() == 0)
            return QStringLiteral("");
        const QVariant value = rows->field(0);
        return value.isNull() ? QVariant(QStringLiteral("")) : value;
    } catch (...) {
        return QStringLiteral("");
    }
}

double NumeroDeCampo(const QString& field, const QString& table, const QString& condition)
{
    // Takes the number at the start of the value's text, e.g. "8" from MAX(Num_Mesa) + 1 over
    // tables 3 and 7.
    return NumeroAlInicio(TextoDeValor(ObtenerCampo(field, table, condition)));
}

// The cursor and lock types are unused; on failure the error is reported and null returned, so
// callers must check the pointer.
std::unique_ptr<db::Recordset> AbrirRecordset(const QString& sql, CursorType, LockType)
{
    try {
        return MoConexion().query(sql);
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), OcultarCredencialesEnError(sql, error));
        return nullptr;
    }
}

bool ActualizarTabla(const QString& table, const QString& assignments, const QString& condition)
{
    // Pieces are joined as SQL text, so values must arrive already quoted (TextoSQL, NumeroSQL).
    return ejecutarYRegistrar("UPDATE " + table + " SET " + assignments + " WHERE " + condition);
}

bool InsertarEnTabla(const QString& table, const QString& columns, const QString& values)
{
    return ejecutarYRegistrar("INSERT INTO " + table + "(" + columns + ") VALUES(" + values + ")");
}

bool BorrarDeTabla(const QString& table, const QString& condition)
{
    const QString borrado = "DELETE FROM " + table + " WHERE " + condition;
    // Errors are not caught here: a db::DbError from either statement reaches the caller, and true
    // comes back only when both ran.
    MoConexion().execute(borrado);
    MoConexion().execute("INSERT INTO Transacciones(Transaccion) VALUES(" + TextoSQL(borrado) + ")");
    EscribirBitacora(OcultarCredenciales(borrado));
    return true;
}

bool EjecutarSQL(const QString& sql)
{
    try {
        MoConexion().execute(sql);
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Ejecutar"), OcultarCredencialesEnError(sql, error));
        return false;
    }
    EscribirBitacora(OcultarCredenciales(sql));
    return true;
}

QString DuplicarApostrofes(const QString& text)
{
    QString doubled = text;
    // e.g. it's becomes it''s, the form a SQL string literal needs.
    return doubled.replace('\'', QLatin1String("''"));
}

void ReportarErrorBD(const QString& title, const db::DbError& error)
{
    const QString numero = QString::number(error.number());
    // Every error is logged with its number first, whatever the switch below shows.
    EscribirBitacora("ME" + numero + error.description());

    // Each box shown here is also written to the log, and waits while an AvisosRetenidos lives.
    auto avisar = [](const QString& texto, QMessageBox::Icon icono = QMessageBox::NoIcon, const QString& titulo = {}) {
        EscribirBitacora(texto);
        MostrarAviso(texto, icono, titulo);
    };

    switch (error.number()) {
    case db::kGeneralFailure: {
        // value(0) gives an empty ProviderError when there are none, so the state is empty and
        // falls to the generic box.
        const db::ProviderError primero = error.providerErrors().value(0);
        const QString& estado = primero.sqlState;
        if (estado == "08S01" || estado == "37000" || estado == "01000" || estado == "40001")
            return;
        if (estado == "42000")
            avisar(QStringLiteral("No se tiene acceso a la Base de Datos contactar a soporte"), QMessageBox::Critical,
                   title);
        else if (estado == "S1000")
            avisar("BDME " + primero.description);
        else
            avisar("BDME" + numero + " " + error.description() + " SQLSTATE " + estado);
        return;
    }
    // Command-text errors are logged a second time without the ME prefix and never shown; missing
    // objects get only the first log line.
    case db::kCommandTextError:
        EscribirBitacora(numero + error.description());
        return;
    case db::kObjectNotFound:
        return;
    default:
        avisar(numero + " BDME " + error.description());
        return;
    }
}

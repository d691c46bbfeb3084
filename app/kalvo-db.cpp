// kalvo-db: looks into a branch database of the embedded engine.
//   kalvo-db init FILE          creates FILE with the schema and the demo branch
//                               (and the branch key file when there is none),
//                               whole or nothing
//   kalvo-db sql FILE "TEXT"    runs one statement text as the station would
//   kalvo-db ruta               prints the database file the station opens
//                               (nothing when its settings name a server)
#include "core/BaseDatos.h"
#include "core/Variante.h"
#include "staff/SucursalDemo.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace {

// Every message goes out through this helper, as UTF-8 with a newline appended.
void print(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

int usage()
{
    // Returns 2, unlike the 1 of the failures, so a script can tell a wrong command line from a
    // failed command.
    print(stderr, QStringLiteral("uso: kalvo-db init ARCHIVO\n     kalvo-db sql ARCHIVO \"INSTRUCCION\"\n"
                                 "     kalvo-db ruta"));
    return 2;
}

int failure(const db::DbError& error)
{
    // Prints the error's number and description, then one indented line per provider error with
    // its SQL state, native code and text, and returns 1.
    print(stderr, QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description()));
    for (const db::ProviderError& provider : error.providerErrors())
        print(stderr, QStringLiteral("  [%1] %2 %3").arg(provider.sqlState).arg(provider.nativeError).arg(provider.description));
    return 1;
}

int init(const QString& file)
{
    // Any failure comes back as an exception caught in main, so the success line prints only when
    // creation returned.
    CrearSucursalDemo(file);
    print(stdout, "Base de datos creada: " + file);
    return 0;
}

int ruta()
{
    const db::ConnectionSettings settings = ConfiguracionConexion();
    const QString error = ErrorDeConfiguracion(settings);
    // A settings problem is printed and ends with 1, before the engine is looked at.
    if (!error.isEmpty()) {
        print(stderr, error);
        return 1;
    }
    // With the "odbc" engine nothing is printed and the exit is still 0; any other engine prints
    // its sqliteFile.
    if (settings.engine != QLatin1String("odbc"))
        print(stdout, settings.sqliteFile);
    return 0;
}

int sql(const QString& file, const QString& text)
{
    // Builds its own sqlite settings on FILE rather than reading the station's configuration.
    db::ConnectionSettings settings;
    settings.engine = QStringLiteral("sqlite");
    settings.sqliteFile = file;
    if (!AbrirConexion(settings)) {
        const QList<db::ProviderError> errors = MoConexion().errors();
        // Uses the first provider error's text when there is one, otherwise "No se puede abrir
        // FILE"; main prints it through failure.
        throw db::DbError(db::kGeneralFailure, errors.isEmpty() ? "No se puede abrir " + file : errors.first().description,
                          errors);
    }
    const std::unique_ptr<db::Recordset> rows = MoConexion().query(text);
    // A result with no fields is taken as a change: 1 prints "1 fila cambiada", 3 prints "3 filas
    // cambiadas".
    if (rows->fieldCount() == 0) {
        const int cambiadas = MoConexion().rowsChanged();
        print(stdout, cambiadas == 1 ? QStringLiteral("1 fila cambiada") : QStringLiteral("%1 filas cambiadas").arg(cambiadas));
        return 0;
    }
    // A header of field names, then one line per row, each value through TextoDeValor, all
    // tab-separated.
    print(stdout, rows->fieldNames().join('\t'));
    for (const std::vector<QVariant>& row : rows->rows()) {
        QStringList fields;
        for (const QVariant& value : row)
            fields << TextoDeValor(value);
        print(stdout, fields.join('\t'));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Drops the program name; each command needs its exact count, so extra arguments fall through
    // to usage.
    const QStringList arguments = app.arguments().mid(1);
    try {
        if (arguments.size() == 2 && arguments[0] == QLatin1String("init"))
            return init(arguments[1]);
        if (arguments.size() == 3 && arguments[0] == QLatin1String("sql"))
            return sql(arguments[1], arguments[2]);
        if (arguments.size() == 1 && arguments[0] == QLatin1String("ruta"))
            return ruta();
        return usage();
    } catch (const db::DbError& error) {
        return failure(error);
    } catch (const std::exception& error) {
        print(stderr, QString::fromUtf8(error.what()));
        return 1;
    }
}

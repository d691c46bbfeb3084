// kalvo-db: looks into a branch database of the embedded engine.
//   kalvo-db init FILE          creates FILE with the schema and the demo branch
//                               (and the branch key file when there is none)
//   kalvo-db sql FILE "TEXT"    runs one statement text as the station would
#include "core/BaseDatos.h"
#include "core/Variante.h"
#include "platform/sqlite/BranchDatabase.h"
#include "staff/CredencialesDemo.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

int usage()
{
    print(stderr, QStringLiteral("uso: kalvo-db init ARCHIVO\n     kalvo-db sql ARCHIVO \"INSTRUCCION\""));
    return 2;
}

int failure(const db::DbError& error)
{
    print(stderr, QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description()));
    for (const db::ProviderError& provider : error.providerErrors())
        print(stderr, QStringLiteral("  [%1] %2 %3").arg(provider.sqlState).arg(provider.nativeError).arg(provider.description));
    return 1;
}

int init(const QString& file)
{
    sqlite_engine::createDemoDatabase(file);
    GuardarCredencialesDemo(file);
    print(stdout, "Base de datos creada: " + file);
    return 0;
}

int sql(const QString& file, const QString& text)
{
    db::ConnectionSettings settings;
    settings.engine = QStringLiteral("sqlite");
    settings.sqliteFile = file;
    if (!AbrirConexion(settings)) {
        const QList<db::ProviderError> errors = MoConexion().errors();
        throw db::DbError(db::kGeneralFailure, errors.isEmpty() ? "No se puede abrir " + file : errors.first().description,
                          errors);
    }
    const std::unique_ptr<db::Recordset> rows = MoConexion().query(text);
    if (rows->fieldCount() == 0) {
        print(stdout, QStringLiteral("%1 filas cambiadas").arg(MoConexion().rowsChanged()));
        return 0;
    }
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
    const QStringList arguments = app.arguments().mid(1);
    try {
        if (arguments.size() == 2 && arguments[0] == QLatin1String("init"))
            return init(arguments[1]);
        if (arguments.size() == 3 && arguments[0] == QLatin1String("sql"))
            return sql(arguments[1], arguments[2]);
        return usage();
    } catch (const db::DbError& error) {
        return failure(error);
    }
}

/*
 * Builds the branch database from the SQL scripts in the resource folders :/branch/schema and
 * :/branch/demo, run in file-name order. createDemoDatabase does both inside one transaction. On
 * any failure it removes the new database file and its -wal and -shm companions, then rethrows.
 */
#include "platform/sqlite/BranchDatabase.h"

#include "platform/sqlite/SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside
// sqlite_engine.
static void initBranchResources()
{
    Q_INIT_RESOURCE(branch);
}

namespace sqlite_engine {

namespace {

void runFolder(SqliteConnection& connection, const QString& folder)
{
    initBranchResources();
    const QDir dir(":/branch/" + folder);
    // Sorted by name, so "01_tables.sql" runs before "02_views.sql".
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw db::DbError(db::kStorageFailure, "Cannot read " + file.fileName());
        connection.executeScript(QString::fromUtf8(file.readAll()));
    }
}

} // namespace

void createSchema(SqliteConnection& connection)
{
    runFolder(connection, QStringLiteral("schema"));
}

void loadDemo(SqliteConnection& connection)
{
    runFolder(connection, QStringLiteral("demo"));
}

void createDemoDatabase(const QString& file)
{
    // An existing file is refused rather than opened, so demo data is never added to a database
    // already there.
    if (QFileInfo::exists(file))
        throw db::DbError(db::kGeneralFailure, "The database exists already: " + file,
                          {{QStringLiteral("42000"), 0, "The database exists already: " + file}});
    QDir().mkpath(QFileInfo(file).absolutePath());
    SqliteConnection connection;
    connection.openFile(file, true);
    connection.beginTrans();
    try {
        createSchema(connection);
        loadDemo(connection);
        connection.commitTrans();
    } catch (...) {
        // The connection is closed before its files are removed; folders made by mkpath stay.
        connection.close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file + suffix);
        throw;
    }
}

} // namespace sqlite_engine

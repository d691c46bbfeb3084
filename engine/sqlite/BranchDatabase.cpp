/*
 * Builds the embedded engine's branch database from SQL scripts compiled into the program as Qt
 * resources. runFolder runs each .sql file of one resource folder through the connection's script
 * runner, and createSchema and loadDemo point it at the schema and demo folders.
 * createDemoDatabase builds a new file under a temporary name beside the target, inside one
 * transaction, and moves it to its final name only after the commit. If any step throws, it closes
 * the connection, removes SQLite's side files and rethrows, and QTemporaryFile then deletes the
 * half-built file.
 */
#include "engine/sqlite/BranchDatabase.h"

#include "platform/PrivateFiles.h"
#include "engine/sqlite/SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in this function at global
// scope and called from the namespaced code.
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
    // QDir::Name sorts the files by name, so for example 01_tables.sql runs before 02_views.sql;
    // later files may rely on objects that earlier ones create.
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

void createDemoDatabase(const QString& file, const std::function<void(SqliteConnection&)>& complete)
{
    if (QFileInfo::exists(file))
        throw db::DbError(db::kGeneralFailure, "The database exists already: " + file,
                          {{QStringLiteral("42000"), 0, "The database exists already: " + file}});
    const QString folder = QFileInfo(file).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        throw db::DbError(db::kStorageFailure, "Cannot create the folder " + folder);
    // Built beside it under a passing name, readable by its owner only, and
    // given its name once whole.
    QTemporaryFile building(file + QStringLiteral(".XXXXXX"));
    if (!building.open())
        throw db::DbError(db::kStorageFailure, "Cannot create " + building.fileTemplate() + ": " + building.errorString());
    // The file is closed so that SQLite can open it by name; `building` still owns it and deletes
    // it when it goes out of scope, unless auto-removal is turned off.
    building.close();
    SqliteConnection connection;
    try {
        connection.openFile(building.fileName(), true);
        connection.beginTrans();
        createSchema(connection);
        loadDemo(connection);
        if (complete)
            complete(connection);
        connection.commitTrans();
        connection.close();
        if (!QFile::rename(building.fileName(), file))
            throw db::DbError(db::kStorageFailure, "Cannot create " + file);
        // Auto-removal is turned off only after the rename succeeds, so the file under its final
        // name is kept.
        building.setAutoRemove(false);
    } catch (...) {
        connection.close();
        // The connection runs in WAL mode, which leaves -wal and -shm files beside the database;
        // they are removed so that a failed build leaves nothing behind.
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            QFile::remove(building.fileName() + suffix);
        throw;
    }
}

} // namespace sqlite_engine

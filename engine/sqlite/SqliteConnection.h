#pragma once

// The embedded engine: a SQLite database file standing in for the branch's
// SQL Server. Every text goes through the T-SQL translator, which reads the
// connection's catalog of the schema, before it is prepared; prepared
// statements are kept by their original text in a bounded cache, each with
// what its translation read of the catalog: it is translated again only
// when one of those names changed.

#include "engine/Database.h"
#include "engine/sqlite/SqliteDialect.h"
#include "engine/sqlite/StatementCache.h"
#include "engine/sqlite/tsql/Catalog.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite_engine {

// The one form in which the engine stores a date and time.
inline constexpr char kDateTimeFormat[] = "yyyy-MM-ddTHH:mm:ss";

class SqliteConnection : public db::Connection {
public:
    SqliteConnection();
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens settings.sqliteFile, which must exist; another terminal's write
    // lock is waited for settings.lockWaitSeconds.
    void open(const db::ConnectionSettings& settings) override;
    // Opens (or, with `create`, creates) a database file; a busy database is
    // waited for up to `busyTimeoutMs`, then the statement fails with
    // db::kCommandTimeout. Every commit is on disk before it returns
    // (synchronous FULL): a power cut loses no committed change.
    void openFile(const QString& path, bool create, int busyTimeoutMs = 5000);
    void close() override;
    bool isOpen() const override { return handle_ != nullptr; }

    int execute(const QString& sql, const QVariantList& positional = {}) override;
    std::unique_ptr<db::Recordset> query(const QString& sql, const QVariantList& positional = {}) override;
    // Outside a transaction, a call runs in its own, begun with the write
    // lock (BEGIN IMMEDIATE) before its first read.
    std::unique_ptr<db::Recordset> callProcedure(const QString& name, QList<db::Parameter>& parameters) override;

    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;

    // Runs SQLite's own dialect with no translation, for schema scripts that
    // hold several statements; the catalog is read again after it.
    void executeScript(const QString& sqliteScript);

    sqlite3* handle() const { return handle_; }
    const tsql::Catalog& catalog() const { return catalog_; }

private:
    struct Prepared {
        Prepared() = default;
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        ~Prepared();
        sqlite_dialect::Translation translation;
        sqlite3_stmt* statement = nullptr;  // null for a procedure call
        std::vector<std::pair<QString, tsql::Catalog::View>> seen;  // the names the translation looked up
        quint64 checkedAt = 0;  // the catalog's version when `seen` last held
    };

    std::shared_ptr<Prepared> prepared(const QString& sql);
    bool stillHolds(Prepared& entry) const;
    void readCatalog();
    void followSchemaChange(const sqlite_dialect::Translation& translation);
    sqlite3_stmt* compile(const QString& sqliteText);
    void bind(sqlite3_stmt* statement, const QVariantList& positional);
    int step(sqlite3_stmt* statement);
    std::unique_ptr<db::Recordset> snapshot(sqlite3_stmt* statement);
    std::unique_ptr<db::Recordset> runProcedureCall(const sqlite_dialect::Translation& call,
                                                    const QVariantList& positional);
    void runPlain(const char* sqliteText);
    void rollBack();
    void requireOpen();

    [[noreturn]] void fail(int code);
    [[noreturn]] void fail(const db::DbError& error);

    sqlite3* handle_ = nullptr;
    tsql::Catalog catalog_;
    quint64 catalogVersion_ = 0;
    // A schema change inside the open transaction: a rollback undoes it.
    bool schemaChangedInTransaction_ = false;
    StatementCache<Prepared> cache_;
};

// The failure the station sees for a SQLite result code and message.
db::DbError mapError(int code, const QString& message);

} // namespace sqlite_engine

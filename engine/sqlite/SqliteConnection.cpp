/*
 * Runs T-SQL statement texts on SQLite. Each text is translated against an in-memory
 * tsql::Catalog, compiled once and cached under its original text, and reused only while every
 * catalog name the translation looked up still reads the same. execute and query bind positional
 * values and step the statement; query copies every row into a Recordset and turns values into
 * bools, doubles or dates according to each column's declared type. Statements that change the
 * schema update the catalog and bump a version counter, which makes every cached entry check
 * itself again. Every SQLite failure goes through mapError into a db::DbError with server-style
 * states, and its provider errors stay in errors_ until the next call clears them.
 */
#include "engine/sqlite/SqliteConnection.h"

#include "engine/sqlite/tsql/SqlFunctions.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace sqlite_engine {

namespace {

// Statements kept per connection, and the size of the texts they may hold.
constexpr size_t kCacheEntries = 512;
constexpr qsizetype kCacheBytes = 8 * 1024 * 1024;

enum class ColumnKind { Plain, Bit, DateTime, Number };

// Matches substrings of the upper-cased declared type, and the Bit test runs first: "SMALLMONEY"
// gives Number, "DATETIME2" gives DateTime and "NVARCHAR(20)" gives Plain. A null declared type,
// as for an expression column, gives Plain.
ColumnKind kindOf(const char* declaredType)
{
    if (!declaredType)
        return ColumnKind::Plain;
    const QByteArray type = QByteArray(declaredType).toUpper();
    if (type.contains("BIT") || type.contains("BOOL"))
        return ColumnKind::Bit;
    if (type.contains("DATE") || type.contains("TIME"))
        return ColumnKind::DateTime;
    if (type.contains("MONEY") || type.contains("FLOA") || type.contains("REAL") || type.contains("DECIMAL")
        || type.contains("NUMERIC"))
        return ColumnKind::Number;
    return ColumnKind::Plain;
}

// Returns -1 on any non-digit, which then makes the QDate or QTime built from it invalid, so the
// caller rejects the text; digits("x12", 1, 2) is 12.
int digits(const char* text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss" (a blank for the T is accepted where
// the column is declared a date) and an optional ".zzz".
QDateTime parseDateTime(const char* text, int length, bool strict)
{
    // In strict mode, used for columns not declared as dates, a bare date is refused and only a
    // full "T"-separated timestamp is accepted.
    if (length < 10 || text[4] != '-' || text[7] != '-')
        return {};
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    if (!date.isValid())
        return {};
    if (length == 10)
        return strict ? QDateTime() : QDateTime(date, QTime(0, 0));
    if (length < 19 || !(text[10] == 'T' || (!strict && text[10] == ' ')) || text[13] != ':' || text[16] != ':')
        return {};
    int millis = 0;
    if (length > 19) {
        // Up to three fraction digits are accepted: a total length of 20 to 23 bytes.
        if (text[19] != '.' || length > 23)
            return {};
        millis = digits(text, 20, length - 20);
        // Scales the fraction to milliseconds: ".5" gives 5, multiplied by 10 twice to make 500;
        // ".123" stays 123.
        for (int i = length - 20; i < 3; ++i)
            millis *= 10;
    }
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), millis);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

QVariant columnValue(sqlite3_stmt* statement, int column, ColumnKind kind)
{
    // The default case is SQLITE_TEXT.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qlonglong value = sqlite3_column_int64(statement, column);
        // An integer in a BIT column becomes a bool, and in a money or decimal column a double, so
        // 5 stored in a MONEY column reads 5.0.
        if (kind == ColumnKind::Bit)
            return value != 0;
        if (kind == ColumnKind::Number)
            return double(value);
        return value;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const int length = sqlite3_column_bytes(statement, column);
        // Dates come back as dates from date columns, and from expressions
        // (GETDATE(), MAX of a date) when they hold the engine's own form.
        if (kind != ColumnKind::Bit && length >= 10 && length <= 23) {
            const QDateTime moment = parseDateTime(text, length, kind != ColumnKind::DateTime);
            if (moment.isValid())
                return moment;
        }
        return QString::fromUtf8(text, length);
    }
    }
}

// User-facing texts for the three lock failures that mapError reports.
const QString kTiempoAgotado =
    QStringLiteral("Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos");
const QString kLecturaVencida =
    QStringLiteral("Otra terminal cambió la base de datos mientras esta la leía para cambiarla: vuelva a intentarlo");
const QString kTablaEnUso =
    QStringLiteral("La base de datos está bloqueada por otra operación en curso de esta terminal");

// The name in SQLite's "no such column: t.x", without its qualifier.
QString missingName(const QString& message)
{
    // "no such column: t.x" gives "t.x" after the colon, then "x" after the last dot; with no dot,
    // lastIndexOf returns -1 and the whole name is kept.
    const QString name = message.mid(message.indexOf(u':') + 1).trimmed();
    return name.mid(name.lastIndexOf(u'.') + 1);
}

} // namespace

// Extended codes are on, so `code & 0xff` takes the primary code: SQLITE_BUSY_SNAPSHOT falls into
// the SQLITE_BUSY case, where the full code is still compared.
db::DbError mapError(int code, const QString& message)
{
    // A general failure whose single provider entry carries the given state and the SQLite code as
    // its native number.
    auto general = [&](const char* state) {
        return db::DbError(db::kGeneralFailure, message, {{QString::fromLatin1(state), code, message}});
    };
    // Uses the native number the caller gives in place of the SQLite code.
    auto server = [](qint32 number, const char* state, qint32 native, const QString& description) {
        return db::DbError(number, description, {{QString::fromLatin1(state), native, description}});
    };
    switch (code & 0xff) {
    case SQLITE_ERROR:
        // An unknown column as the server words it, for the station's log.
        if (message.startsWith(QLatin1String("no such column")))
            return server(db::kCommandTextError, "42S22", 207,
                          QStringLiteral("Invalid column name '%1'.").arg(missingName(message)));
        if (message.startsWith(QLatin1String("no such table")) || message.startsWith(QLatin1String("no such view")))
            return db::DbError(db::kObjectNotFound, message, {{QStringLiteral("42S02"), code, message}});
        return db::DbError(db::kCommandTextError, message, {{QStringLiteral("42000"), code, message}});
    case SQLITE_TOOBIG:
        // Only the exact truncation text raised by the tsql functions is reported as truncation;
        // any other SQLITE_TOOBIG is a command-text error.
        if (message == QLatin1String(tsql::kTruncationError))
            return server(db::kDataTruncated, "22001", 8152, message);
        return db::DbError(db::kCommandTextError, message, {{QStringLiteral("22000"), code, message}});
    case SQLITE_MISMATCH:
        if (message == QLatin1String(tsql::kDateConversionError))
            return server(db::kCommandTextError, "22007", 241, message);
        return db::DbError(db::kCommandTextError, message, {{QStringLiteral("22000"), code, message}});
    case SQLITE_RANGE:
        return db::DbError(db::kCommandTextError, message, {{QStringLiteral("22000"), code, message}});
    case SQLITE_BUSY:
        // A read that another terminal's commit made stale cannot become a
        // write: SQLite says so at once, without waiting.
        if (code == SQLITE_BUSY_SNAPSHOT)
            return db::DbError(db::kGeneralFailure, kLecturaVencida, {{QStringLiteral("HY000"), code, kLecturaVencida}});
        // Another terminal kept its write lock past the wait: told as the server's command timeout.
        return db::DbError(db::kCommandTimeout, kTiempoAgotado, {{QStringLiteral("HYT00"), code, kTiempoAgotado}});
    case SQLITE_LOCKED:
        return db::DbError(db::kGeneralFailure, kTablaEnUso, {{QStringLiteral("HY000"), code, kTablaEnUso}});
    case SQLITE_CONSTRAINT:
        return general("23000");
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return general("42000");
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
        return db::DbError(db::kStorageFailure, message, {{QStringLiteral("HY000"), code, message}});
    case SQLITE_INTERRUPT:
        return general("HY008");
    default:
        return general("HY000");
    }
}

// The cache is bounded by entry count and by the text bytes charged in prepared().
SqliteConnection::SqliteConnection() : cache_(kCacheEntries, kCacheBytes) {}

SqliteConnection::~SqliteConnection()
{
    close();
}

SqliteConnection::Prepared::~Prepared()
{
    sqlite3_finalize(statement);
}

void SqliteConnection::open(const db::ConnectionSettings& settings)
{
    // The clamp keeps the millisecond product within int range: 30 gives a 30000 ms wait, and a
    // negative value gives no wait.
    const int seconds = std::clamp(settings.lockWaitSeconds, 0, 3600);
    openFile(settings.sqliteFile, false, seconds * 1000);
}

void SqliteConnection::openFile(const QString& path, bool create, int busyTimeoutMs)
{
    close();
    errors_.clear();
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file fails to open instead of being created empty.
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (result != SQLITE_OK) {
        const QString message = QStringLiteral("%1: %2").arg(QString::fromUtf8(sqlite3_errstr(result)), path);
        // sqlite3_open_v2 can return a handle even when it fails, and that handle must still be
        // released.
        sqlite3_close_v2(handle);
        fail(mapError(result, message));
    }
    handle_ = handle;
    // Extended codes let mapError tell SQLITE_BUSY_SNAPSHOT apart from a plain SQLITE_BUSY.
    sqlite3_extended_result_codes(handle_, 1);
    sqlite3_busy_timeout(handle_, busyTimeoutMs);
    // "name" is always a name, as on the server: never a text when no column has it.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    try {
        runPlain("PRAGMA journal_mode=WAL");
        runPlain("PRAGMA synchronous=FULL");
        runPlain("PRAGMA foreign_keys=ON");
    } catch (const db::DbError&) {
        close();
        throw;
    }
    sqlite_dialect::registerExtensions(handle_);
    readCatalog();
}

void SqliteConnection::close()
{
    // The cache is cleared before the handle is closed so that cached statements get finalized;
    // sqlite3_close_v2 defers the close while any statement is still held elsewhere. Calling close
    // twice does nothing the second time.
    cache_.clear();
    catalog_ = tsql::Catalog();
    if (handle_) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

void SqliteConnection::readCatalog()
{
    catalog_ = tsql::Catalog::read(handle_);
    // The bump makes every cached entry compare its looked-up names again in stillHolds.
    ++catalogVersion_;
    // Records whether a transaction is open, so that a later rollback knows it must read the
    // catalog again.
    schemaChangedInTransaction_ = !sqlite3_get_autocommit(handle_);
}

// A connection-local table is known from its own statement; any other change
// is read from the database.
void SqliteConnection::followSchemaChange(const sqlite_dialect::Translation& translation)
{
    // A temporary table this connection creates or drops is updated in place, without reading the
    // database.
    if (translation.createdTemporary)
        catalog_.addTemporary(*translation.createdTemporary);
    else if (!translation.droppedTemporary.isEmpty())
        catalog_.removeTemporary(translation.droppedTemporary);
    else
        catalog_ = tsql::Catalog::read(handle_);
    ++catalogVersion_;
    // Once set, the flag stays set until a commit or a fresh read of the catalog.
    schemaChangedInTransaction_ = schemaChangedInTransaction_ || !sqlite3_get_autocommit(handle_);
}

// Whether every name the entry's translation looked up still reads the same.
bool SqliteConnection::stillHolds(Prepared& entry) const
{
    // Fast path: when no catalog change happened since the last check, there is nothing to
    // compare. A passed check stamps the current version so the next call skips the loop.
    if (entry.checkedAt == catalogVersion_)
        return true;
    for (const auto& [name, seen] : entry.seen)
        if (!(catalog_.view(name) == seen))
            return false;
    entry.checkedAt = catalogVersion_;
    return true;
}

void SqliteConnection::fail(int code)
{
    fail(mapError(code, QString::fromUtf8(sqlite3_errmsg(handle_))));
}

// When the error carries no provider entries, one is made up, with 42S02 for a missing object and
// 42000 otherwise, and a copy holding it is thrown, so errors_ and the thrown error agree.
void SqliteConnection::fail(const db::DbError& error)
{
    errors_ = error.providerErrors();
    if (errors_.isEmpty()) {
        errors_.append({error.number() == db::kObjectNotFound ? QStringLiteral("42S02") : QStringLiteral("42000"),
                        0, error.description()});
        throw db::DbError(error.number(), error.description(), errors_);
    }
    throw error;
}

void SqliteConnection::requireOpen()
{
    if (!handle_) {
        const QString message = QStringLiteral("The connection is closed.");
        fail(db::DbError(db::kGeneralFailure, message, {{QStringLiteral("08003"), 0, message}}));
    }
}

// ROLLBACK; the catalog is read again, even when it fails, if the
// transaction changed the schema.
void SqliteConnection::rollBack()
{
    try {
        // The catalog is read again on both paths, because rolling back can undo DDL that the
        // catalog already reflects.
        runPlain("ROLLBACK");
    } catch (const db::DbError&) {
        if (schemaChangedInTransaction_)
            readCatalog();
        throw;
    }
    if (schemaChangedInTransaction_)
        readCatalog();
}

void SqliteConnection::runPlain(const char* sqliteText)
{
    // sqlite3_exec runs each statement of the text in turn and collects no rows; executeScript
    // relies on this for scripts with many statements.
    const int result = sqlite3_exec(handle_, sqliteText, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        fail(result);
}

sqlite3_stmt* SqliteConnection::compile(const QString& sqliteText)
{
    const QByteArray utf8 = sqliteText.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // SQLITE_PREPARE_PERSISTENT marks the statement as long-lived, since it stays in the cache.
    int result = sqlite3_prepare_v3(handle_, utf8.constData(), static_cast<int>(utf8.size()),
                                    SQLITE_PREPARE_PERSISTENT, &statement, &tail);
    if (result != SQLITE_OK)
        fail(result);
    // A null statement means the text held only blanks or comments.
    if (!statement)
        fail(db::DbError(db::kCommandTextError, QStringLiteral("Command text was not set for the command object.")));
    // Anything but blanks, semicolons and comments after the first statement
    // is a second statement: refused, never run nor dropped.
    const char* end = utf8.constData() + utf8.size();
    // Skips semicolons and spaces, so "SELECT 1; ;" leaves nothing after the first statement.
    while (tail < end && (*tail == ';' || QChar::isSpace(static_cast<uchar>(*tail))))
        ++tail;
    if (tail < end) {
        sqlite3_stmt* second = nullptr;
        // The rest of the text is prepared only to find out whether it holds a statement: a null
        // `second` means only comments remained.
        result = sqlite3_prepare_v2(handle_, tail, static_cast<int>(end - tail), &second, nullptr);
        sqlite3_finalize(second);
        if (result != SQLITE_OK || second) {
            sqlite3_finalize(statement);
            fail(db::DbError(db::kCommandTextError, QStringLiteral("A command text may hold only one statement.")));
        }
    }
    return statement;
}

std::shared_ptr<SqliteConnection::Prepared> SqliteConnection::prepared(const QString& sql)
{
    requireOpen();
    // The cache key is the original T-SQL text, not its translation.
    if (std::shared_ptr<Prepared> found = cache_.find(sql)) {
        if (stillHolds(*found))
            return found;
        cache_.erase(sql);
    }
    auto entry = std::make_shared<Prepared>();
    QSet<QString> names;
    try {
        // `recording` lives only for the translation, and it gathers into `names` the catalog
        // names that translate looks up.
        const tsql::Catalog::Recording recording(catalog_, names);
        entry->translation = sqlite_dialect::translate(sql, catalog_);
    } catch (const db::DbError& error) {
        // Translation errors go through fail so that errors_ is set as for any other failure.
        fail(error);
    }
    entry->seen.reserve(names.size());
    for (const QString& name : names)
        entry->seen.emplace_back(name, catalog_.view(name));
    entry->checkedAt = catalogVersion_;
    // A procedure call keeps only its translation and has no compiled statement.
    if (!entry->translation.isProcedureCall)
        entry->statement = compile(entry->translation.sql);
    // Both texts are charged in UTF-16 bytes: a 40-character text with a 60-character translation
    // costs 200 bytes.
    cache_.insert(sql, entry, (sql.size() + entry->translation.sql.size()) * qsizetype(sizeof(QChar)));
    return entry;
}

void SqliteConnection::bind(sqlite3_stmt* statement, const QVariantList& positional)
{
    // The counts must match exactly: two placeholders with three values fail with "expects 2
    // parameters, 3 were given".
    if (sqlite3_bind_parameter_count(statement) != positional.size())
        fail(db::DbError(db::kCommandTextError,
                         QStringLiteral("The command expects %1 parameters, %2 were given.")
                             .arg(sqlite3_bind_parameter_count(statement))
                             .arg(positional.size())));
    for (int i = 0; i < positional.size(); ++i) {
        const QVariant& value = positional[i];
        // SQLite numbers its parameters from 1.
        const int index = i + 1;
        int result = SQLITE_OK;
        if (value.isNull()) {
            result = sqlite3_bind_null(statement, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                // Bools and every integer type are bound as 64-bit integers.
                result = sqlite3_bind_int64(statement, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                result = sqlite3_bind_double(statement, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                result = sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                                           SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Dates are bound as text in kDateTimeFormat, so that reading them back through
                // parseDateTime gives dates again; any other type is bound through its toString.
                const QString text = value.typeId() == QMetaType::QDateTime
                                         ? value.toDateTime().toString(QLatin1String(kDateTimeFormat))
                                         : value.toString();
                const QByteArray utf8 = text.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since `utf8` and `bytes` are
                // destroyed at the end of each case.
                result = sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                                           SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (result != SQLITE_OK)
            fail(result);
    }
}

int SqliteConnection::step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        // The reset leaves the cached statement reusable after a failure.
        sqlite3_reset(statement);
        fail(result);
    }
    return result;
}

std::unique_ptr<db::Recordset> SqliteConnection::snapshot(sqlite3_stmt* statement)
{
    // sqlite3_changes still reports the last INSERT, UPDATE or DELETE even when this statement
    // changed nothing. Comparing total changes before and after avoids this, so a SELECT run after
    // a 3-row UPDATE reports 0, not 3.
    const int changesBefore = sqlite3_total_changes(handle_);
    // The first step may compile the statement again for a changed schema:
    // the columns are read after it.
    int result = step(statement);
    const int columns = sqlite3_column_count(statement);
    QStringList names;
    std::vector<ColumnKind> kinds;
    names.reserve(columns);
    kinds.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        names << QString::fromUtf8(sqlite3_column_name(statement, c));
        kinds.push_back(kindOf(sqlite3_column_decltype(statement, c)));
    }
    std::vector<std::vector<QVariant>> rows;
    for (; result == SQLITE_ROW; result = step(statement)) {
        std::vector<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(columnValue(statement, c, kinds[c]));
        rows.push_back(std::move(row));
    }
    rowsChanged_ = sqlite3_total_changes(handle_) != changesBefore ? sqlite3_changes(handle_) : 0;
    // The reset and the cleared bindings leave the cached statement ready for its next use.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return std::make_unique<db::Recordset>(std::move(names), std::move(rows));
}

std::unique_ptr<db::Recordset> SqliteConnection::runProcedureCall(const sqlite_dialect::Translation& call,
                                                                  const QVariantList& positional)
{
    QList<db::Parameter> parameters;
    // The call's literal arguments from the text come first, then the positional values.
    QVariantList arguments = call.procedureArguments;
    arguments += positional;
    for (const QVariant& argument : arguments) {
        db::Parameter parameter;
        // A QString becomes VarChar and a double becomes Currency; every other type, null
        // included, becomes BigInt.
        parameter.type = argument.typeId() == QMetaType::QString ? db::ParamType::VarChar
                         : argument.typeId() == QMetaType::Double ? db::ParamType::Currency
                                                                  : db::ParamType::BigInt;
        parameter.value = argument;
        parameters.append(parameter);
    }
    return callProcedure(call.procedureName, parameters);
}

int SqliteConnection::execute(const QString& sql, const QVariantList& positional)
{
    errors_.clear();
    rowsChanged_ = 0;
    const std::shared_ptr<Prepared> entry = prepared(sql);
    if (entry->translation.isProcedureCall) {
        runProcedureCall(entry->translation, positional);
        rowsChanged_ = 0;
        return 0;
    }
    sqlite3_stmt* statement = entry->statement;
    bind(statement, positional);
    const int changesBefore = sqlite3_total_changes(handle_);
    // Any rows are stepped through and discarded until SQLITE_DONE.
    while (step(statement) == SQLITE_ROW) {
    }
    rowsChanged_ = sqlite3_total_changes(handle_) != changesBefore ? sqlite3_changes(handle_) : 0;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The catalog follows the change only after the statement has succeeded.
    if (entry->translation.changesSchema)
        followSchemaChange(entry->translation);
    return rowsChanged_;
}

std::unique_ptr<db::Recordset> SqliteConnection::query(const QString& sql, const QVariantList& positional)
{
    errors_.clear();
    rowsChanged_ = 0;
    const std::shared_ptr<Prepared> entry = prepared(sql);
    if (entry->translation.isProcedureCall) {
        auto rows = runProcedureCall(entry->translation, positional);
        rowsChanged_ = 0;
        // When the procedure returns no recordset, an empty one is returned instead, so query
        // never returns null.
        return rows ? std::move(rows) : std::make_unique<db::Recordset>(QStringList(), std::vector<std::vector<QVariant>>());
    }
    bind(entry->statement, positional);
    std::unique_ptr<db::Recordset> rows = snapshot(entry->statement);
    if (entry->translation.changesSchema)
        followSchemaChange(entry->translation);
    return rows;
}

std::unique_ptr<db::Recordset> SqliteConnection::callProcedure(const QString& name, QList<db::Parameter>& parameters)
{
    errors_.clear();
    requireOpen();
    // Outside a transaction the call takes the write lock before its first
    // read, waiting for another terminal's as a statement does: a read that
    // another terminal's commit made stale could not become a write.
    const bool ownTransaction = sqlite3_get_autocommit(handle_);
    try {
        if (ownTransaction)
            runPlain("BEGIN IMMEDIATE");
        std::unique_ptr<db::Recordset> rows = sqlite_dialect::runProcedure(*this, name, parameters);
        if (ownTransaction)
            runPlain("COMMIT");
        return rows;
    } catch (const db::DbError& error) {
        // Rolls back only if the transaction is still open, since SQLite may already have ended it
        // on some errors.
        if (ownTransaction && !sqlite3_get_autocommit(handle_)) {
            try {
                rollBack();
            } catch (const db::DbError&) {
                // The procedure's failure is the one reported.
            }
        }
        // fail records the procedure's provider errors in errors_ before rethrowing.
        fail(error);
    }
}

void SqliteConnection::beginTrans()
{
    errors_.clear();
    requireOpen();
    // IMMEDIATE takes the write lock at once, waiting up to the busy timeout for another terminal
    // to release it.
    runPlain("BEGIN IMMEDIATE");
}

void SqliteConnection::commitTrans()
{
    errors_.clear();
    requireOpen();
    runPlain("COMMIT");
    // The flag is cleared only after a successful COMMIT; if COMMIT throws, the flag stays set.
    schemaChangedInTransaction_ = false;
}

void SqliteConnection::rollbackTrans()
{
    errors_.clear();
    requireOpen();
    rollBack();
}

// Runs SQLite's own dialect as given, without translation or the one-statement check, and reads
// the catalog again whether or not the script succeeds, since a script that fails partway may
// already have changed the schema.
void SqliteConnection::executeScript(const QString& sqliteScript)
{
    errors_.clear();
    requireOpen();
    try {
        runPlain(sqliteScript.toUtf8().constData());
    } catch (const db::DbError&) {
        readCatalog();
        throw;
    }
    readCatalog();
}

} // namespace sqlite_engine

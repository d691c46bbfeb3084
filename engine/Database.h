#pragma once

// The station's one door to the branch database: a connection, static
// recordsets, stored-procedure commands with named parameters, transactions,
// and the provider's error list. Two engines stand behind it (the embedded
// SQLite engine and ODBC); the station writes the same T-SQL texts to both.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// Failure numbers as the station sorts them.
constexpr qint32 kGeneralFailure = -2147467259;    // 0x80004005
constexpr qint32 kCommandTextError = -2147217900;  // 0x80040E14
constexpr qint32 kObjectNotFound = -2147217865;    // 0x80040E37
constexpr qint32 kStorageFailure = -2147287010;    // 0x8003001E: the database file cannot be read or is damaged
constexpr qint32 kDataTruncated = -2147217833;     // 0x80040E57: a text longer than its column (server error 8152)
constexpr qint32 kCommandTimeout = -2147217871;    // 0x80040E31: the statement waited too long (SQLSTATE HYT00)
constexpr qint32 kItemNotFound = 3265;             // a field name that the recordset lacks
constexpr qint32 kNoCurrentRecord = 3021;          // reading past the last row

// One entry of the provider's error list.
struct ProviderError {
    QString sqlState;
    qint32 nativeError = 0;
    QString description;
};

// A failed database operation: its number and description, and the
// provider's error list at the time it failed.
class DbError : public std::runtime_error {
public:
    DbError(qint32 number, const QString& description, QList<ProviderError> providerErrors = {});
    qint32 number() const { return number_; }
    const QString& description() const { return description_; }
    const QList<ProviderError>& providerErrors() const { return providerErrors_; }

private:
    qint32 number_;
    QString description_;
    QList<ProviderError> providerErrors_;
};

// A static snapshot of a query's rows. Fields are found by name without
// regard to case, or by position from 0. Values are QVariant: null for NULL,
// qlonglong for whole numbers, double for other numbers, QString for texts,
// QDateTime for dates.
class Recordset {
public:
    Recordset(QStringList fieldNames, std::vector<std::vector<QVariant>> rows);

    int fieldCount() const { return static_cast<int>(names_.size()); }
    QString fieldName(int index) const { return names_.value(index); }
    const QStringList& fieldNames() const { return names_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }

    bool eof() const { return position_ >= recordCount(); }
    bool bof() const { return position_ < 0 || recordCount() == 0; }
    int position() const { return position_; }
    void moveFirst() { position_ = 0; }
    void moveNext() { if (!eof()) ++position_; }
    // Moves by n rows (negative goes back), stopping at the ends.
    void move(int n);

    // The current row's value; throws DbError (kNoCurrentRecord) at EOF,
    // (kItemNotFound) for an unknown field.
    QVariant field(const QString& name) const;
    QVariant field(int index) const;
    bool hasField(const QString& name) const { return indexOf(name) >= 0; }
    int indexOf(const QString& name) const;

    // Every row, for screens that show the whole snapshot.
    const std::vector<std::vector<QVariant>>& rows() const { return rows_; }

private:
    QStringList names_;
    std::vector<std::vector<QVariant>> rows_;
    int position_ = 0;
};

// Stored-procedure parameter types and directions.
enum class ParamType { BigInt, Integer, Char, VarChar, LongText, Currency };
enum class ParamDirection { Input, Output, InputOutput };

struct Parameter {
    QString name;  // with its "@"
    ParamType type = ParamType::Integer;
    ParamDirection direction = ParamDirection::Input;
    int size = 0;  // texts
    QVariant value;
};

// How to reach the database.
struct ConnectionSettings {
    QString engine;        // "sqlite" (embedded, default) or "odbc"
    QString server;        // setting Servidor
    QString database;      // setting BASE_DE_DATOS
    QString login;         // ODBC only
    QString password;      // ODBC only
    QString odbcDriver;    // ODBC driver name, e.g. "FreeTDS" or "SQL Server"
    QString odbcConnectionText;  // ODBC: a whole connection text used instead of the one built from the above
    QString sqliteFile;    // embedded engine: the database file
    int commandTimeoutSeconds = 100000;
    // Embedded engine: how long a statement waits for another terminal's
    // write lock before it fails as a command timeout.
    int lockWaitSeconds = 5;
};

// One open connection. Every operation throws DbError on failure and leaves
// the failure's provider errors in errors().
class Connection {
public:
    virtual ~Connection() = default;

    virtual void open(const ConnectionSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Runs a statement (or a stored-procedure call written as text); returns
    // the number of rows changed. `?` markers take `positional` in order.
    virtual int execute(const QString& sql, const QVariantList& positional = {}) = 0;
    // Runs a query (or a procedure that returns rows) and snapshots its rows.
    virtual std::unique_ptr<Recordset> query(const QString& sql, const QVariantList& positional = {}) = 0;
    // Calls a stored procedure with named parameters; output parameters get
    // their values written back. Returns the rows it produced, if any.
    virtual std::unique_ptr<Recordset> callProcedure(const QString& name, QList<Parameter>& parameters) = 0;

    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollbackTrans() = 0;

    // The provider's error list of the last failure (empty after a success).
    const QList<ProviderError>& errors() const { return errors_; }
    // Rows changed by the last statement run through execute() or query().
    int rowsChanged() const { return rowsChanged_; }

protected:
    QList<ProviderError> errors_;
    int rowsChanged_ = 0;
};

// A new, closed connection for the engine the settings name.
std::unique_ptr<Connection> createConnection(const QString& engine);

} // namespace db

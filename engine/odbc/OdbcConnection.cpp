/*
 * Implements db::Connection over the ODBC wide-character API. Each call creates a Statement that
 * owns one statement handle together with its bound-parameter buffers. run() checks the text with
 * tsql::readStatement, then either executes it directly or prepares it and binds positional
 * values, and records the row count. execute and query then drain or snapshot the results. Every
 * failure passes through fail(), which gathers the diagnostic records, maps the first one to a
 * station failure number, stores them in errors_ and throws DbError. Transactions turn autocommit
 * off until commit or rollback turns it back on.
 */
#include "engine/odbc/OdbcConnection.h"

#include "engine/tsql/StatementText.h"

#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

#include <deque>
#include <vector>

namespace odbc_engine {

namespace {

const SQLWCHAR* wide(const QString& text)
{
    // The pointer is valid only while `text` lives unchanged. Each use here passes it within the
    // same call expression.
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

bool succeeded(SQLRETURN result)
{
    // SQL_SUCCESS_WITH_INFO counts as success. SQL_NO_DATA does not, and the callers that expect
    // it test for it themselves.
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

QList<db::ProviderError> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QList<db::ProviderError> errors;
    // Records are numbered from 1 and read until the driver stops returning them. The state is
    // taken as five characters, and the message is cut to one less than its buffer.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            SQLGetDiagRecW(handleType, handle, record, state, &native, message, SQLSMALLINT(std::size(message)), &length);
        if (!succeeded(result))
            break;
        errors.append({QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5), qint32(native),
                       QString::fromUtf16(reinterpret_cast<const char16_t*>(message),
                                          std::min<int>(length, int(std::size(message)) - 1))});
    }
    return errors;
}

// Braces keep any value inside a connection text one value: a ";" in it adds no attribute.
QString braced(const QString& value)
{
    // Closing braces are doubled, so "a}b" becomes "{a}}b}".
    QString escaped = value;
    escaped.replace('}', QLatin1String("}}"));
    return '{' + escaped + '}';
}

enum class ColumnKind { Integer, Number, Bit, DateTime, Time, Binary, Text };

ColumnKind kindOf(SQLSMALLINT sqlType, SQLSMALLINT scale)
{
    switch (sqlType) {
    case SQL_BIT:
        return ColumnKind::Bit;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ColumnKind::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // DECIMAL and NUMERIC with scale 0 come back as whole numbers (qlonglong). With any other
        // scale, such as DECIMAL(19,4), they come back as double.
        return scale == 0 ? ColumnKind::Integer : ColumnKind::Number;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnKind::Number;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATETIME:
    case SQL_TIMESTAMP:
        return ColumnKind::DateTime;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return ColumnKind::Time;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ColumnKind::Binary;
    // Any type not listed, including every character type, is read as text.
    default:
        return ColumnKind::Text;
    }
}

} // namespace

// One statement handle with the buffers of its bound parameters.
class OdbcConnection::Statement {
public:
    explicit Statement(OdbcConnection& owner) : owner_(owner)
    {
        // When allocation fails, fail throws, so the timeout is never set on a null handle.
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, owner.connection_, &handle_)))
            owner.fail(SQL_HANDLE_DBC, owner.connection_, QStringLiteral("Cannot create a statement."));
        SQLSetStmtAttr(handle_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(owner.timeoutSeconds_)), 0);
    }
    ~Statement()
    {
        if (handle_ != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle_);
    }
    // The moved-from statement keeps a null handle, so only one destructor frees it. run() returns
    // its Statement by value and relies on this.
    Statement(Statement&& other) noexcept : owner_(other.owner_), handle_(other.handle_), buffers_(std::move(other.buffers_))
    {
        other.handle_ = SQL_NULL_HSTMT;
    }

    SQLHSTMT handle() const { return handle_; }

    void check(SQLRETURN result)
    {
        // SQL_NO_DATA is not a failure, for instance an UPDATE that touches no row.
        if (!succeeded(result) && result != SQL_NO_DATA)
            owner_.fail(SQL_HANDLE_STMT, handle_, QStringLiteral("The statement failed."));
    }

    void bind(SQLUSMALLINT number, const QVariant& value, db::ParamType type, db::ParamDirection direction, int size)
    {
        // A deque keeps earlier buffers at fixed addresses while more are added. ODBC reads them
        // at execute time and writes output values into them later.
        Buffer& buffer = buffers_.emplace_back();
        const SQLSMALLINT io = direction == db::ParamDirection::Input    ? SQL_PARAM_INPUT
                               : direction == db::ParamDirection::Output ? SQL_PARAM_OUTPUT
                                                                         : SQL_PARAM_INPUT_OUTPUT;
        buffer.indicator = value.isNull() ? SQL_NULL_DATA : 0;
        SQLRETURN result = SQL_SUCCESS;
        switch (type) {
        case db::ParamType::BigInt:
        case db::ParamType::Integer:
            buffer.integer = value.toLongLong();
            result = SQLBindParameter(handle_, number, io, SQL_C_SBIGINT,
                                      type == db::ParamType::BigInt ? SQL_BIGINT : SQL_INTEGER, 0, 0,
                                      &buffer.integer, 0, &buffer.indicator);
            break;
        case db::ParamType::Currency:
            buffer.number = value.toDouble();
            result = SQLBindParameter(handle_, number, io, SQL_C_DOUBLE, SQL_DECIMAL, 19, 4, &buffer.number, 0,
                                      &buffer.indicator);
            break;
        default: {
            const QString text = value.toString();
            // The capacity is in characters plus one for the terminator. For example, size 10 with
            // text "ABC" gives 11, leaving room for a 10-character output.
            const int capacity = std::max({size, int(text.size()), 1}) + 1;
            buffer.text.assign(capacity, 0);
            std::copy(text.utf16(), text.utf16() + text.size(), buffer.text.begin());
            if (!value.isNull())
                buffer.indicator = SQLLEN(text.size() * sizeof(SQLWCHAR));
            const SQLSMALLINT sqlType = type == db::ParamType::Char       ? SQL_WCHAR
                                        : type == db::ParamType::LongText ? SQL_WLONGVARCHAR
                                                                          : SQL_WVARCHAR;
            result = SQLBindParameter(handle_, number, io, SQL_C_WCHAR, sqlType, SQLULEN(capacity - 1), 0,
                                      buffer.text.data(), SQLLEN(capacity * sizeof(SQLWCHAR)), &buffer.indicator);
            break;
        }
        }
        check(result);
    }

    // The value an output parameter received.
    QVariant output(int index, db::ParamType type) const
    {
        // The index is the bind order. callProcedure binds parameter i as the i-th buffer, so the
        // two match.
        const Buffer& buffer = buffers_[index];
        if (buffer.indicator == SQL_NULL_DATA)
            return {};
        switch (type) {
        case db::ParamType::BigInt:
        case db::ParamType::Integer:
            return qlonglong(buffer.integer);
        case db::ParamType::Currency:
            return buffer.number;
        default:
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.text.data()),
                                      qsizetype(buffer.indicator / sizeof(SQLWCHAR)));
        }
    }

    // Moves to the first result that has columns; false when none is left.
    bool toRows()
    {
        // Results without columns, such as the row counts of statements that run before a SELECT,
        // are skipped.
        for (;;) {
            SQLSMALLINT columns = 0;
            check(SQLNumResultCols(handle_, &columns));
            if (columns > 0)
                return true;
            const SQLRETURN more = SQLMoreResults(handle_);
            if (more == SQL_NO_DATA)
                return false;
            check(more);
        }
    }

    void drain()
    {
        for (;;) {
            const SQLRETURN more = SQLMoreResults(handle_);
            if (more == SQL_NO_DATA || more == SQL_INVALID_HANDLE)
                return;
            check(more);
        }
    }

    std::unique_ptr<db::Recordset> snapshot()
    {
        SQLSMALLINT columns = 0;
        check(SQLNumResultCols(handle_, &columns));
        QStringList names;
        std::vector<ColumnKind> kinds;
        // Columns are numbered from 1, and names longer than 255 characters are cut.
        for (SQLUSMALLINT c = 1; c <= columns; ++c) {
            SQLWCHAR name[256] = {};
            SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
            SQLULEN columnSize = 0;
            check(SQLDescribeColW(handle_, c, name, SQLSMALLINT(std::size(name)), &nameLength, &sqlType, &columnSize,
                                  &scale, &nullable));
            names << QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                        std::min<int>(nameLength, int(std::size(name)) - 1));
            kinds.push_back(kindOf(sqlType, scale));
        }
        std::vector<std::vector<QVariant>> rows;
        for (;;) {
            const SQLRETURN fetched = SQLFetch(handle_);
            if (fetched == SQL_NO_DATA)
                break;
            check(fetched);
            std::vector<QVariant> row;
            row.reserve(columns);
            // Values are fetched left to right, the order in which many drivers require SQLGetData
            // calls.
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
                row.push_back(value(c, kinds[c - 1]));
            rows.push_back(std::move(row));
        }
        return std::make_unique<db::Recordset>(std::move(names), std::move(rows));
    }

private:
    struct Buffer {
        SQLBIGINT integer = 0;
        double number = 0;
        std::vector<SQLWCHAR> text;
        SQLLEN indicator = 0;
    };

    QVariant value(SQLUSMALLINT column, ColumnKind kind)
    {
        SQLLEN indicator = 0;
        switch (kind) {
        case ColumnKind::Integer: {
            SQLBIGINT number = 0;
            check(SQLGetData(handle_, column, SQL_C_SBIGINT, &number, 0, &indicator));
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(qlonglong(number));
        }
        case ColumnKind::Number: {
            double number = 0;
            check(SQLGetData(handle_, column, SQL_C_DOUBLE, &number, 0, &indicator));
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(number);
        }
        case ColumnKind::Bit: {
            unsigned char bit = 0;
            check(SQLGetData(handle_, column, SQL_C_BIT, &bit, 0, &indicator));
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(bit != 0);
        }
        case ColumnKind::DateTime: {
            SQL_TIMESTAMP_STRUCT stamp{};
            check(SQLGetData(handle_, column, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &indicator));
            if (indicator == SQL_NULL_DATA)
                return {};
            // The ODBC fraction is in nanoseconds: 123456789 becomes 123 milliseconds.
            return QDateTime(QDate(stamp.year, stamp.month, stamp.day),
                             QTime(stamp.hour, stamp.minute, stamp.second, int(stamp.fraction / 1000000)));
        }
        case ColumnKind::Time: {
            SQL_TIME_STRUCT time{};
            check(SQLGetData(handle_, column, SQL_C_TYPE_TIME, &time, sizeof time, &indicator));
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(QTime(time.hour, time.minute, time.second));
        }
        case ColumnKind::Binary:
        case ColumnKind::Text:
            break;
        }
        // Texts and binaries arrive in pieces.
        const bool binary = kind == ColumnKind::Binary;
        QByteArray bytes;
        char piece[4096];
        for (;;) {
            const SQLRETURN result =
                SQLGetData(handle_, column, binary ? SQL_C_BINARY : SQL_C_WCHAR, piece, sizeof piece, &indicator);
            if (result == SQL_NO_DATA)
                break;
            check(result);
            if (indicator == SQL_NULL_DATA)
                return {};
            // A text piece leaves room for the terminator the driver writes. When the total is
            // unknown or larger than the room, the whole room is taken. For example, a
            // 5000-character text arrives as 2047, 2047 and 906 characters.
            const qsizetype room = binary ? qsizetype(sizeof piece) : qsizetype(sizeof piece - sizeof(SQLWCHAR));
            const qsizetype got = (indicator == SQL_NO_TOTAL || indicator > room) ? room : qsizetype(indicator);
            bytes.append(piece, got);
            // SQL_SUCCESS marks the last piece. SQL_SUCCESS_WITH_INFO means more is coming.
            if (result == SQL_SUCCESS)
                break;
        }
        if (binary)
            return bytes;
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    OdbcConnection& owner_;
    SQLHSTMT handle_ = SQL_NULL_HSTMT;
    std::deque<Buffer> buffers_;  // stable addresses for the bound parameters
};

QString connectionText(const db::ConnectionSettings& settings)
{
    // A full connection text, when set, replaces every other setting.
    if (!settings.odbcConnectionText.isEmpty())
        return settings.odbcConnectionText;
    QString text = "server=" + braced(settings.server) + ";driver=" + braced(settings.odbcDriver)
                   + ";database=" + braced(settings.database);
    // UID and PWD are added only when a login is given.
    if (!settings.login.isEmpty())
        text += ";UID=" + braced(settings.login) + ";PWD=" + braced(settings.password);
    return text;
}

// Only the first error decides the number, and the order of the tests matters. State 42S02 gives
// kObjectNotFound before the broader 42S test could give kCommandTextError. Native 229 with state
// 42000 gives kGeneralFailure.
qint32 failureNumber(const QList<db::ProviderError>& errors)
{
    if (errors.isEmpty())
        return db::kGeneralFailure;
    const QString& state = errors.first().sqlState;
    const qint32 native = errors.first().nativeError;
    // SQL Server: 208 invalid object name, 2812 unknown procedure.
    if (state == QLatin1String("42S02") || native == 208 || native == 2812)
        return db::kObjectNotFound;
    // 8152 a text longer than its column (ADO's data overflow).
    if (state == QLatin1String("22001") || native == 8152)
        return db::kDataTruncated;
    if (state == QLatin1String("HYT00"))
        return db::kCommandTimeout;
    // 229, 230 permission denied; 262 CREATE denied; 916, 4060 no access to the database.
    if (native == 229 || native == 230 || native == 262 || native == 916 || native == 4060)
        return db::kGeneralFailure;
    if (state == QLatin1String("42000") || state == QLatin1String("37000") || state.startsWith(QLatin1String("42S")) ||
        state.startsWith(QLatin1String("21S")) || state.startsWith(QLatin1String("22")) ||
        state == QLatin1String("07002"))
        return db::kCommandTextError;
    return db::kGeneralFailure;
}

OdbcConnection::~OdbcConnection()
{
    close();
}

void OdbcConnection::fail(short handleType, void* handle, const QString& fallback)
{
    QList<db::ProviderError> errors = diagnostics(handleType, handle);
    // The fallback guarantees at least one provider error, whose description becomes the DbError
    // message.
    if (errors.isEmpty())
        errors.append({QStringLiteral("HY000"), 0, fallback});
    fail(db::DbError(failureNumber(errors), errors.first().description, errors));
}

void OdbcConnection::fail(const db::DbError& error)
{
    // errors_ is set before the throw, so errors() shows the list once the caller catches.
    errors_ = error.providerErrors();
    throw error;
}

void OdbcConnection::requireOpen()
{
    if (!isOpen()) {
        const QString message = QStringLiteral("The connection is closed.");
        fail(db::DbError(db::kGeneralFailure, message, {{QStringLiteral("08003"), 0, message}}));
    }
}

void OdbcConnection::open(const db::ConnectionSettings& settings)
{
    // Opening an open connection closes it first.
    close();
    errors_.clear();
    timeoutSeconds_ = settings.commandTimeoutSeconds;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_)))
        fail(db::DbError(db::kGeneralFailure, QStringLiteral("Cannot start ODBC."),
                         {{QStringLiteral("HY000"), 0, QStringLiteral("Cannot start ODBC.")}}));
    // The ODBC 3 version is set before any connection handle is allocated.
    SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection)))
        fail(SQL_HANDLE_ENV, environment_, QStringLiteral("Cannot create a connection."));
    const QString text = connectionText(settings);
    SQLSMALLINT outLength = 0;
    const SQLRETURN result = SQLDriverConnectW(connection, nullptr, const_cast<SQLWCHAR*>(wide(text)), SQL_NTS,
                                               nullptr, 0, &outLength, SQL_DRIVER_NOPROMPT);
    // Diagnostics are read before the handle is freed, and every handle is released. A failed
    // connect is always reported as kGeneralFailure, whatever its state.
    if (!succeeded(result)) {
        QList<db::ProviderError> errors = diagnostics(SQL_HANDLE_DBC, connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        close();
        if (errors.isEmpty())
            errors.append({QStringLiteral("08001"), 0, QStringLiteral("Cannot connect.")});
        fail(db::DbError(db::kGeneralFailure, errors.first().description, errors));
    }
    // connection_ is assigned only after a successful connect, so a failed open leaves no
    // connection handle behind.
    connection_ = connection;
}

void OdbcConnection::close()
{
    // Each handle is freed and nulled, so a second call does nothing.
    if (connection_ != SQL_NULL_HDBC) {
        SQLDisconnect(connection_);
        SQLFreeHandle(SQL_HANDLE_DBC, connection_);
        connection_ = SQL_NULL_HDBC;
    }
    if (environment_ != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, environment_);
        environment_ = SQL_NULL_HENV;
    }
}

OdbcConnection::Statement OdbcConnection::run(const QString& sql, const QVariantList& positional)
{
    // errors_ and rowsChanged_ are reset on every call, so they describe only this statement.
    errors_.clear();
    rowsChanged_ = 0;
    requireOpen();
    try {
        // The text is checked by the T-SQL reader before it reaches the driver. Its DbError goes
        // through fail so that errors_ is filled.
        tsql::readStatement(sql);
    } catch (const db::DbError& error) {
        fail(error);
    }
    Statement statement(*this);
    if (positional.isEmpty()) {
        statement.check(SQLExecDirectW(statement.handle(), const_cast<SQLWCHAR*>(wide(sql)), SQL_NTS));
    } else {
        statement.check(SQLPrepareW(statement.handle(), const_cast<SQLWCHAR*>(wide(sql)), SQL_NTS));
        for (int i = 0; i < positional.size(); ++i) {
            const QVariant& value = positional[i];
            // The bound type follows the value's type: int, long long and bool bind as BigInt, and
            // double binds as Currency (DECIMAL 19,4). Everything else binds as text, and
            // date-times are sent as ISO 8601 text.
            const bool whole = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                               value.typeId() == QMetaType::Bool;
            const db::ParamType type = whole                                    ? db::ParamType::BigInt
                                       : value.typeId() == QMetaType::Double   ? db::ParamType::Currency
                                                                                : db::ParamType::VarChar;
            const QVariant bound = value.typeId() == QMetaType::QDateTime
                                       ? QVariant(value.toDateTime().toString(Qt::ISODate))
                                       : value;
            statement.bind(SQLUSMALLINT(i + 1), bound, type, db::ParamDirection::Input, 0);
        }
        statement.check(SQLExecute(statement.handle()));
    }
    SQLLEN count = 0;
    // SQLRowCount may report -1 when the count is unknown. Only positive counts are kept.
    if (succeeded(SQLRowCount(statement.handle(), &count)) && count > 0)
        rowsChanged_ = int(count);
    return statement;
}

int OdbcConnection::execute(const QString& sql, const QVariantList& positional)
{
    Statement statement = run(sql, positional);
    // Draining runs through the remaining results before the handle is freed.
    statement.drain();
    return rowsChanged_;
}

QString OdbcConnection::queryText(const QString& sql)
{
    std::vector<tsql::Token> tokens;
    try {
        tokens = tsql::readStatement(sql);
    } catch (const db::DbError&) {
        return sql;  // refused by run() with its error
    }
    // A lone name that the catalog lists as a table or view becomes "SELECT * FROM name". Any
    // other text, such as a procedure name, is sent unchanged.
    if (!tsql::isLoneName(tokens) || !isTableOrView(tokens.back().text))
        return sql;
    return QStringLiteral("SELECT * FROM ") + sql;
}

bool OdbcConnection::isTableOrView(const QString& name)
{
    requireOpen();
    Statement statement(*this);
    statement.check(SQLTablesW(statement.handle(), nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(wide(name)), SQL_NTS,
                               const_cast<SQLWCHAR*>(wide(QStringLiteral("TABLE,VIEW"))), SQL_NTS));
    // The name counts as a table or view when the catalog search returns at least one row.
    return statement.toRows() && statement.snapshot()->recordCount() > 0;
}

std::unique_ptr<db::Recordset> OdbcConnection::query(const QString& sql, const QVariantList& positional)
{
    Statement statement = run(queryText(sql), positional);
    // A statement without rows gives an empty recordset here, never null, unlike callProcedure.
    std::unique_ptr<db::Recordset> rows = statement.toRows()
                                              ? statement.snapshot()
                                              : std::make_unique<db::Recordset>(QStringList(),
                                                                                std::vector<std::vector<QVariant>>());
    statement.drain();
    return rows;
}

std::unique_ptr<db::Recordset> OdbcConnection::callProcedure(const QString& name, QList<db::Parameter>& parameters)
{
    errors_.clear();
    rowsChanged_ = 0;
    requireOpen();
    QStringList markers;
    for (int i = 0; i < parameters.size(); ++i)
        markers << QStringLiteral("?");
    // This uses the ODBC call escape with one marker per parameter: three parameters give "{call
    // name(?,?,?)}".
    const QString call = "{call " + name + '(' + markers.join(',') + ")}";
    Statement statement(*this);
    statement.check(SQLPrepareW(statement.handle(), const_cast<SQLWCHAR*>(wide(call)), SQL_NTS));
    for (int i = 0; i < parameters.size(); ++i) {
        const db::Parameter& parameter = parameters[i];
        statement.bind(SQLUSMALLINT(i + 1), parameter.value, parameter.type, parameter.direction, parameter.size);
    }
    statement.check(SQLExecute(statement.handle()));
    // This is null when the procedure produced no result with columns.
    std::unique_ptr<db::Recordset> rows = statement.toRows() ? statement.snapshot() : nullptr;
    // Output parameters arrive once every result has been read.
    statement.drain();
    for (int i = 0; i < parameters.size(); ++i)
        if (parameters[i].direction != db::ParamDirection::Input)
            parameters[i].value = statement.output(i, parameters[i].type);
    return rows;
}

void OdbcConnection::beginTrans()
{
    errors_.clear();
    requireOpen();
    // A transaction is just autocommit switched off. Nothing counts nesting, so a second
    // beginTrans changes nothing.
    if (!succeeded(SQLSetConnectAttr(connection_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        fail(SQL_HANDLE_DBC, connection_, QStringLiteral("Cannot begin a transaction."));
}

void OdbcConnection::commitTrans()
{
    endTransaction(true);
}

void OdbcConnection::rollbackTrans()
{
    endTransaction(false);
}

void OdbcConnection::endTransaction(bool commit)
{
    errors_.clear();
    requireOpen();
    // If SQLEndTran fails, fail throws before autocommit is switched back on.
    const SQLRETURN result = SQLEndTran(SQL_HANDLE_DBC, connection_, commit ? SQL_COMMIT : SQL_ROLLBACK);
    if (!succeeded(result))
        fail(SQL_HANDLE_DBC, connection_, QStringLiteral("Cannot end the transaction."));
    SQLSetConnectAttr(connection_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

} // namespace odbc_engine

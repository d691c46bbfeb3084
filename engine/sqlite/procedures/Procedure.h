#pragma once

// A stored procedure of the embedded engine: its declared parameters and a
// C++ body run on the caller's connection.

#include "platform/Currency.h"
#include "engine/Database.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace procedures {

struct ParameterSpec {
    QString name;  // with its "@"
    db::ParamType type = db::ParamType::Integer;
    db::ParamDirection direction = db::ParamDirection::Input;
    int size = 0;                // char(n) and varchar(n); 0 for no limit
    bool optional = false;       // may be left out; then `defaultValue`
    QVariant defaultValue = {};  // null unless given
};

// What a body sees of one call: the connection, its parameters converted to
// their declared types, its output parameters and the rows it returns.
// Statements a body runs on the connection go through the translator like
// the station's own: values written to datetime, money, decimal and sized
// text columns are converted and checked as the server does (dates stored as
// yyyy-MM-ddTHH:mm:ss, money rounded to four decimals, a text longer than
// its column refused with db::kDataTruncated), and money columns read back
// as double.
class ProcedureContext {
public:
    ProcedureContext(db::Connection& connection, QString procedureName, QHash<QString, QVariant> values);

    db::Connection& connection() const { return connection_; }

    // A parameter's value (null for NULL), found by name without regard to case.
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    // Fixed-width texts come without the blanks that pad them.
    QString text(const QString& name) const { return value(name).toString(); }
    qlonglong integer(const QString& name) const { return value(name).toLongLong(); }
    Currency currency(const QString& name) const { return Currency::fromDouble(value(name).toDouble()); }

    // Sets an output parameter (or any parameter, for the rest of the body).
    void setValue(const QString& name, const QVariant& value);
    // The rows the procedure returns.
    void setRows(std::unique_ptr<db::Recordset> rows) { rows_ = std::move(rows); }
    std::unique_ptr<db::Recordset> takeRows() { return std::move(rows_); }

    // Ends the call with the failure the server's RAISERROR gives: the
    // procedure's changes are rolled back.
    [[noreturn]] void fail(const QString& message) const;

    const QHash<QString, QVariant>& values() const { return values_; }

private:
    db::Connection& connection_;
    QString procedureName_;
    QHash<QString, QVariant> values_;  // by lower-case name
    std::unique_ptr<db::Recordset> rows_;
};

struct Procedure {
    QString name;
    QList<ParameterSpec> parameters;  // in declaration order, as positional arguments fill them
    std::function<void(ProcedureContext&)> body;
};

} // namespace procedures

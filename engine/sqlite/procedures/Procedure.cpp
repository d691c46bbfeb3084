/*
 * Gives a procedure body its arguments by lower-cased name, and turns its failures into the
 * server's error shapes.
 */
#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

ProcedureContext::ProcedureContext(db::Connection& connection, QString procedureName,
                                   QHash<QString, QVariant> values)
    : connection_(connection), procedureName_(std::move(procedureName)), values_(std::move(values))
{
}

QVariant ProcedureContext::value(const QString& name) const
{
    // Keys were stored lower-cased, so @nFolio and @NFOLIO find the same value; an unknown name
    // throws the undeclared-variable error.
    const auto found = values_.constFind(name.toLower());
    if (found == values_.constEnd())
        throw db::DbError(db::kCommandTextError, QStringLiteral("Must declare the scalar variable \"%1\".").arg(name));
    return *found;
}

void ProcedureContext::setValue(const QString& name, const QVariant& value)
{
    // Looked up first only for its throw, so setValue never adds a name that was not declared.
    this->value(name);
    values_[name.toLower()] = value;
}

void ProcedureContext::fail(const QString& message) const
{
    throw db::DbError(db::kCommandTextError, message,
                      {db::ProviderError{QStringLiteral("42000"), 50000, message}});
}

} // namespace procedures

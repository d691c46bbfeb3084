/*
 * Keeps procedures by lower-cased name and runs them as the server would. run looks a name up and
 * binds the caller's parameters to the declared ones by position or by name. It converts each
 * input to its declared type, then runs the body inside a savepoint. On success it copies output
 * parameters into the caller's list and releases the savepoint. On any exception it rolls back to
 * the savepoint and rethrows. Built-in procedures are registered the first time the registry is
 * reached.
 */
#include "engine/sqlite/procedures/ProcedureRegistry.h"

#include "engine/sqlite/procedures/BuiltInProcedures.h"

#include <limits>

namespace procedures {

namespace {

QHash<QString, Procedure>& registry()
{
    static QHash<QString, Procedure> procedures;
    // Set before registering, so a call back into registry() during loading returns the map
    // instead of loading again.
    static bool loading = false;
    if (!loading) {
        loading = true;
        registerBuiltInProcedures();
    }
    return procedures;
}

[[noreturn]] void argumentError(const QString& message)
{
    throw db::DbError(db::kCommandTextError, message);
}

[[noreturn]] void conversionError(const char* typeName)
{
    argumentError(QStringLiteral("Error converting data type varchar to %1.").arg(QLatin1String(typeName)));
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

qlonglong toWhole(const QVariant& value, db::ParamType type)
{
    qlonglong whole = 0;
    if (isText(value)) {
        const QString text = value.toString().trimmed();
        // Blank text counts as 0. Other text must parse as a whole number, so "12" gives 12 and
        // "1.5" fails with the varchar conversion error.
        bool ok = text.isEmpty();
        if (!ok)
            whole = text.toLongLong(&ok);
        if (!ok)
            conversionError(type == db::ParamType::BigInt ? "bigint" : "int");
    } else if (value.typeId() == QMetaType::Double) {
        // For example, 2.9 gives 2 and -2.9 gives -2.
        whole = static_cast<qlonglong>(value.toDouble());  // the server truncates
    } else {
        whole = value.toLongLong();
    }
    // Only int parameters are range-checked: 2147483648 passes for bigint and fails for int.
    const bool fits = type == db::ParamType::BigInt
                      || (whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max());
    if (!fits)
        argumentError(QStringLiteral("Arithmetic overflow error converting expression to data type int."));
    return whole;
}

QVariant toCurrency(const QVariant& value)
{
    // Text is parsed as money. A number goes through Currency, and a value outside Currency's
    // range becomes the server's overflow error.
    if (isText(value)) {
        Currency amount;
        if (!Currency::parse(value.toString().trimmed(), amount))
            conversionError("money");
        return amount.toDouble();
    }
    try {
        return Currency::fromDouble(value.toDouble()).toDouble();
    } catch (const CurrencyRangeError&) {
        argumentError(QStringLiteral("Arithmetic overflow error converting expression to data type money."));
    }
}

QString toText(const QVariant& value)
{
    // Doubles keep 15 significant digits, so 0.1 is written as "0.1".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// A value in the declared type; texts cut to their size as the server does,
// fixed-width ones without the blanks that pad them.
QVariant convert(const QVariant& value, const ParameterSpec& declared)
{
    // NULL stays NULL whatever the declared type, and no check runs on it.
    if (value.isNull())
        return QVariant();
    switch (declared.type) {
    case db::ParamType::BigInt:
    case db::ParamType::Integer:
        return toWhole(value, declared.type);
    case db::ParamType::Currency:
        return toCurrency(value);
    case db::ParamType::Char: {
        QString text = toText(value);
        // The cut comes before the blanks are stripped: char(3) given "ab   x" is cut to "ab " and
        // returned as "ab".
        if (declared.size > 0)
            text.truncate(declared.size);
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    }
    case db::ParamType::VarChar: {
        QString text = toText(value);
        if (declared.size > 0)
            text.truncate(declared.size);
        return text;
    }
    case db::ParamType::LongText:
        return toText(value);
    }
    // Reached only for a type value outside the cases above.
    return value;
}

int indexOf(const Procedure& procedure, const QString& name)
{
    for (int k = 0; k < procedure.parameters.size(); ++k)
        if (procedure.parameters[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

// For each declared parameter, the index of the caller's parameter that fills it, or -1.
QList<int> bind(const Procedure& procedure, const QList<db::Parameter>& parameters)
{
    QList<int> callerIndex(procedure.parameters.size(), -1);
    // Counts only unnamed arguments, so a named one does not shift the positional ones after it.
    int position = 0;
    for (int i = 0; i < parameters.size(); ++i) {
        const QString& name = parameters[i].name;
        // For Nueva_Cuenta, arguments named "", "" and "@nCuenta" fill slots 0, 1 and 2; a name
        // matches regardless of case.
        const int slot = name.isEmpty() ? position++ : indexOf(procedure, name);
        if (name.isEmpty() && slot >= procedure.parameters.size())
            argumentError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(procedure.name));
        if (slot < 0)
            argumentError(QStringLiteral("%1 is not a parameter for procedure %2.").arg(name, procedure.name));
        // A slot filled twice, by position and then by name or by the same name again, gives the
        // too-many-arguments error.
        if (callerIndex[slot] >= 0)
            argumentError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(procedure.name));
        callerIndex[slot] = i;
    }
    return callerIndex;
}

QHash<QString, QVariant> inputValues(const Procedure& procedure, const QList<db::Parameter>& parameters,
                                     const QList<int>& callerIndex)
{
    QHash<QString, QVariant> values;
    for (int k = 0; k < procedure.parameters.size(); ++k) {
        const ParameterSpec& declared = procedure.parameters[k];
        // A missing argument is an error unless the parameter is optional; an optional one gets
        // its default, converted like a given value.
        if (callerIndex[k] < 0 && !declared.optional)
            argumentError(QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                              .arg(procedure.name, declared.name));
        const QVariant given = callerIndex[k] < 0 ? declared.defaultValue : parameters[callerIndex[k]].value;
        values.insert(declared.name.toLower(), convert(given, declared));
    }
    return values;
}

void writeOutputs(const Procedure& procedure, const ProcedureContext& context, QList<db::Parameter>& parameters,
                  const QList<int>& callerIndex)
{
    for (int k = 0; k < procedure.parameters.size(); ++k) {
        const int i = callerIndex[k];
        // Only caller parameters not marked Input receive values, and declared outputs the caller
        // left out are skipped.
        if (i < 0 || parameters[i].direction == db::ParamDirection::Input)
            continue;
        const ParameterSpec& declared = procedure.parameters[k];
        // Converted to the declared type again, so whatever a body set with setValue comes back in
        // that type.
        parameters[i].value = convert(context.values().value(declared.name.toLower()), declared);
    }
}

const char* const kSavepoint = "SAVEPOINT procedure_call";
const char* const kRelease = "RELEASE SAVEPOINT procedure_call";
const char* const kRollback = "ROLLBACK TO SAVEPOINT procedure_call";

} // namespace

void registerProcedure(Procedure procedure)
{
    const QString key = procedure.name.toLower();
    registry().insert(key, std::move(procedure));
}

void unregisterProcedure(const QString& name)
{
    registry().remove(name.toLower());
}

bool isRegistered(const QString& name)
{
    return registry().contains(name.toLower());
}

std::unique_ptr<db::Recordset> run(db::Connection& connection, const QString& name, QList<db::Parameter>& parameters)
{
    const auto found = registry().constFind(name.toLower());
    if (found == registry().constEnd())
        throw db::DbError(db::kObjectNotFound, QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    // A copy, so the body can run even if it changes the registry.
    const Procedure procedure = *found;  // a body may register or remove procedures
    // Binding and conversion happen before the savepoint, so a bad argument throws with nothing
    // written.
    const QList<int> callerIndex = bind(procedure, parameters);
    ProcedureContext context(connection, procedure.name, inputValues(procedure, parameters, callerIndex));

    // SQLite savepoints nest, so a body that calls run again gets its own savepoint inside this
    // one.
    connection.execute(QString::fromLatin1(kSavepoint));
    try {
        procedure.body(context);
        writeOutputs(procedure, context, parameters, callerIndex);
        connection.execute(QString::fromLatin1(kRelease));
    } catch (...) {
        // In SQLite, ROLLBACK TO leaves the savepoint open, so it is then released.
        try {
            connection.execute(QString::fromLatin1(kRollback));
            connection.execute(QString::fromLatin1(kRelease));
        } catch (const db::DbError&) {
            // The failure being reported matters more than the rollback's own.
        }
        // Rethrows the body's own exception, not any error from the rollback.
        throw;
    }
    // Gives the rows the body set with setRows, or null when it set none.
    return context.takeRows();
}

} // namespace procedures

#pragma once

// The embedded engine's stored procedures by name (without regard to case),
// and the dispatcher that runs one inside a savepoint.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Adds a procedure, or replaces the one of the same name.
void registerProcedure(Procedure procedure);
void unregisterProcedure(const QString& name);
bool isRegistered(const QString& name);

// Binds the caller's parameters (named ones by name, unnamed ones by
// position) to the declared ones, converting them to their types, and runs
// the body inside a savepoint: released on success, rolled back on failure.
// Output parameters get their values. Returns the rows the body set, if any.
// Throws db::DbError: kObjectNotFound for an unknown name, kCommandTextError
// for arguments that do not fit the declaration.
std::unique_ptr<db::Recordset> run(db::Connection& connection, const QString& name,
                                   QList<db::Parameter>& parameters);

} // namespace procedures

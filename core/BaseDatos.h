#pragma once

// The statement routines over the one connection of the process. Callers
// assemble the fragments, every value written by the helpers of
// core/Literales.h (TextoSQL, NumeroSQL, MonedaSQL, FechaHoraSQL); the
// routines add nothing to them. What they log passes through
// OcultarCredenciales, and so do the errors they report.

#include "engine/Database.h"

#include <QString>
#include <QVariant>

#include <memory>

enum class CursorType { ForwardOnly, Keyset, Dynamic, Static };
enum class LockType { ReadOnly, Pessimistic, Optimistic, BatchOptimistic };

// The connection of the process, created (closed) at its first use.
db::Connection& MoConexion();

// Opens MoConexion from the settings; false (quietly) when it cannot. An
// empty server setting, or settings that name no database
// (ErrorDeConfiguracion), are told to the user first.
bool ConectarBaseDatos();

// How the settings say to reach the database: engine (setting MOTOR, "sqlite"
// or "odbc"), server, database name, ODBC driver, login and password; on the
// embedded engine the file BASE_DE_DATOS + ".db" in the station's data folder
// and the seconds a statement waits for another terminal's write lock
// (ESPERA_BD, 5 when absent).
db::ConnectionSettings ConfiguracionConexion();

// Why these settings name no database the station may open, for the user;
// empty when they do. On the embedded engine BASE_DE_DATOS is a name, never
// a path: a separator or ".." would reach a file outside the data folder.
QString ErrorDeConfiguracion(const db::ConnectionSettings& settings);

// (Re)opens MoConexion with these settings, replacing it by a connection of
// another engine when the settings name one; false when it cannot open, the
// error and the provider's errors written to the daily log.
bool AbrirConexion(const db::ConnectionSettings& settings);

// First column of the first row of "SELECT field FROM table[ WHERE condition]";
// an empty text when there is no row, the value is NULL, or anything fails.
QVariant ObtenerCampo(const QString& field, const QString& table, const QString& condition);
// ObtenerCampo's answer as a number; 0 when it is empty.
double NumeroDeCampo(const QString& field, const QString& table, const QString& condition);

// A snapshot of the rows of `sql`; reports a failure and returns null.
std::unique_ptr<db::Recordset> AbrirRecordset(const QString& sql,
                                              CursorType cursor = CursorType::Static,
                                              LockType lock = LockType::Optimistic);

bool ActualizarTabla(const QString& table, const QString& assignments, const QString& condition);
bool InsertarEnTabla(const QString& table, const QString& columns, const QString& values);
// Deletes and journals the DELETE in Transacciones. Traps nothing: a failure
// throws db::DbError to the caller.
bool BorrarDeTabla(const QString& table, const QString& condition);
bool EjecutarSQL(const QString& sql);

QString DuplicarApostrofes(const QString& text);

// The one database error reporter: log lines and, by class, a message box.
void ReportarErrorBD(const QString& title, const db::DbError& error);

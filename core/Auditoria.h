#pragma once

#include <QString>

// Adds an audit row (table Bitacora) for the signed-in employee at the
// terminal's date and time; false when it could not be written (reported).
bool Auditar(const QString& texto);
// The same, stamped with the server's clock (GETDATE()).
bool AuditarConHoraDelServidor(const QString& texto);

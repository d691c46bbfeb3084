#pragma once

#include <QString>

// Adds an audit row to Bitacora: the local date and time, the signed-in
// employee and `texto`. False when the insert failed (already reported).
bool RegistrarAuditoria(const QString& texto);

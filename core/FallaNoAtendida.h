#pragma once

// What the station does with an exception that escaped an event handler
// (platform/AplicacionProtegida.h): one log line with what was running and
// the exception's text and, unless the message of an earlier one is still
// up, one message to the person. The station goes on.

#include <QString>

inline const QString kFallaNoAtendida = QStringLiteral(
    "Ocurrió un error inesperado y la operación se interrumpió. Puede seguir trabajando; el detalle quedó en la "
    "bitácora.");

// The log line starts with this, followed by what was running.
inline const QString kBitacoraFallaNoAtendida = QStringLiteral("Falla no atendida en ");

// The reporter that main() puts in place.
void ReportarFallaNoAtendida(const QString& falla, bool avisar);

#pragma once

// The station's daily log read back as a test sees it.

#include <QString>
#include <QStringList>

// Today's log file for a prefix ("KalvoVidUru" before start-up ends, "Kalvo" after).
QString archivoBitacora(const QString& prefijo = QStringLiteral("KalvoVidUru"));

// The texts of today's log lines, read as Windows-1252, without their date and time.
QStringList bitacora(const QString& prefijo = QStringLiteral("KalvoVidUru"));

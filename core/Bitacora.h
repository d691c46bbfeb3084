#pragma once

// The daily log file: "\tesqa\" + prefix + ddmmyyyy + ".log" below the root
// folder. It stays open, each line flushed as it is written, and is opened
// again when the day, the prefix or the root folder changes. The file and the
// folders the log creates are readable by their owner only.

#include "engine/Database.h"

#include <QList>
#include <QString>

// Appends one line: the current date and time, then the text.
void EscribirBitacora(const QString& text);
// One line per provider error: native number, description and SQL state.
void EscribirErroresADO(const QList<db::ProviderError>& errors);
void PrefijoBitacora(const QString& prefix);
void ActivarBitacora(bool on);
// Creates every missing folder of a Windows-style path below the root folder.
bool CrearDirectorio(const QString& path);

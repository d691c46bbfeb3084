#pragma once

#include <QString>
#include <QtGlobal>

// The id of a running process whose executable name, upper-cased, holds
// `nombre` as a pattern ("*" + nombre + "*"); 0 when none does or the list
// of processes cannot be taken. The match is case-sensitive, so `nombre` is
// given in upper case ("SPOOLER.EXE"). In it "?" stands for any one
// character, "#" for a digit, "*" for any run of characters, and brackets
// for a set ("[A-C]", "[!0-9]").
qint32 BuscarProceso(const QString& nombre);

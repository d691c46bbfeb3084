#pragma once

// What the reports do when they fail on the way: they never end the program.

#include <QString>

#include <functional>

// Runs the steps of the report `rutina`. A failure writes
// "**************ERROR***************" and then the routine's name joined to the
// error's number and description to the log, and shows "Error al imprimir el
// ticket: " with the description; the job the steps opened is never closed,
// so nothing of it prints. False after a failure.
bool AtraparReporte(const QString& rutina, const std::function<void()>& pasos);

#pragma once

// The exit verification of an employee who has just clocked out, one job of
// kind "R" on this terminal's ticket printer in the name of the signed-in
// user, headed by the signed-in employee's name: his clock-in entries and
// hours of the work day, then each entry with its department, start, end and
// hours. Without a ticket printer "No existe la impresora local de tickets"
// is shown and nothing printed; a failure on the way is shown and logged
// and its job never closed.

#include <QtGlobal>

class CtlSpooler;

void ImprimirVerificacionSalida(CtlSpooler& impresion, qint16 idEmpleado);

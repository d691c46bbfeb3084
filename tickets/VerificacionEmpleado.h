#pragma once

// A waiter's end-of-shift verification, one job of kind "T" on this
// terminal's ticket printer in the name of the signed-in user: his tables,
// guests, sales and tips of the work day (with the branch's tip percentage
// PORPROPINA), his payments by type, and the payments he took. Without a
// ticket printer "No existe la impresora local de tickets" is shown and
// nothing printed; a failure on the way is shown and logged and its job
// never closed.

#include <QtGlobal>

class CtlSpooler;

void ImprimirVerificacionEmpleado(CtlSpooler& impresion, qint16 idEmpleado);

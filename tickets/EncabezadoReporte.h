#pragma once

// The head of a printed report, added to a job its caller has just opened:
// the company block (left out with terminal function 13), the branch's
// lines, a warning when one of them is wider than the ticket, and who
// printed the report and when, by the server's clock. Every text reaches the
// queue with its apostrophes doubled. An employee that is not there prints
// with empty name, date and time; a company that is not there, with an empty
// company block.

#include <QtGlobal>

class CtlSpooler;

void EncabezadoReporte(CtlSpooler& impresion, qint32 trabajo, qint16 idEmpleado);

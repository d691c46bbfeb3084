#pragma once

// The end of an invoice: its consumption, tax rate and tax, total and the
// total in words, added to the invoice's open print job, which it then
// closes. The amounts are those of the account's item rows (ImprimirTicket):
// the total sums their charges, each rounded to cents first. Nothing is
// caught: a failure reaches the caller and the job stays open.

#include "core/ClaveCuenta.h"

#include <QtGlobal>

class CtlSpooler;

void TotalesFactura(qint32 trabajo, CtlSpooler& impresion, const ClaveCuenta& clave);

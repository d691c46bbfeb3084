#pragma once

// The head of an account's bill, added to its open print job: the company
// block (left out with terminal function 13), the branch block when
// SUCURSAL is set, the folio, the waiter and the date, then one closing
// text with the table and the time, the guests, the customer and the
// reprints. Every text goes out with its apostrophes doubled.
//
// The order row is read by folio and control, joined with its waiter and
// with the account printed. Nothing is caught here: a failure (a query, a
// company text or a table line too long for the width) reaches the bill.

#include "tickets/PiezasTicket.h"

class CtlSpooler;

void EncabezadoCuenta(CtlSpooler& impresion, qint32 trabajo, const ClaveCuenta& cuenta);


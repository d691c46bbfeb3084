#pragma once

// The bill of one account, written as one print job of kind "T" on this
// terminal's ticket printer: the head, one line per item row of
// ImprimirTicket, the totals, then the payments (a receipt) or the footer
// texts of terminal functions 16 and 26 (a bill), and the electronic-invoice
// texts when the account carries an invoice code.
//
// True once the job is closed. False for order 0 (nothing shown), without
// a ticket printer (its message shown), and after any failure on the way:
// "Error al imprimir el ticket: " and the error's description are shown, the
// log gets "Imprimir ticket " with its number and description, and the job
// stays open, so nothing of it is printed.
//
// `contar` counts the print in the account's Num_Impresiones as the job
// closes: the count is written first and taken back when the job cannot be
// closed, so a printed bill is never left uncounted.

#include "core/ClaveCuenta.h"

#include <QtGlobal>

class CtlSpooler;

bool ImprimirCuenta(CtlSpooler& impresion, const ClaveCuenta& clave, bool conPagos,
                    bool contar = false);

#pragma once

// The totals of an account's bill, added to its open print job after the
// item lines: the discounts (terminal function 24), the subtotal and tax
// (23), the total in large bold print, the total in dollars (10), the total
// in words (broken at blanks into lines of the ticket's width), the loyalty
// balances or invitation (19) and the charges to customers' accounts. Texts
// go out as they are, apostrophes undoubled.
//
// The total printed is the list sum less the discounts. Nothing is caught
// here: a failing query, a total of 1,000,000 or more, and with function 10
// a missing or zero "TC_US" reach the bill. No line passes the ticket's
// width with an amount below those: an amount wider than its column widens
// it, and the text beside it gives way.

#include "tickets/PiezasTicket.h"

class CtlSpooler;

// What the bill gathered over its item lines.
struct SumasCuenta {
    Currency precio;    // the charges
    Currency subtotal;  // the charges less their taxes
    Currency impuesto;  // the taxes
    Currency lista;     // with function 24 the list amounts as printed, else the charges
};

void TotalesCuenta(CtlSpooler& impresion, qint32 trabajo, const SumasCuenta& sumas, const ClaveCuenta& cuenta);

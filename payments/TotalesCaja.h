#pragma once

// The cashier's totals panel: how much of the bill the new payments cover,
// its subtotal and tax at the account's rate, and the change due.

#include "platform/Currency.h"

// A shown total split at the account's rate: the subtotal rounded to four
// decimals, the tax the rest, so that the two add up to the total.
struct Desglose {
    Currency subtotal;
    Currency impuesto;
    Currency total;
};

Desglose DesgloseDe(Currency total, double porcentaje);

struct TotalesCaja {
    Currency cubierto;  // the part of the bill shown as "Total" (nTotal)
    Currency cambio;    // what the new payments exceed the amount due by, or 0
    Desglose desglose;
};

// The whole bill once the new payments exceed what was still due, else the
// new payments.
TotalesCaja TotalesDePagos(Currency monto, Currency resta, Currency pagos, double porcentaje);

/*
 * Splits a total into subtotal and tax at a rate, and derives the covered amount and the change
 * from the new payments.
 */
#include "payments/TotalesCaja.h"

Desglose DesgloseDe(Currency total, double porcentaje)
{
    // A rate of -1 would divide by zero, so the whole total then becomes the subtotal. At 0.16, a
    // total of 116 splits into 100 and 16.
    const double divisor = 1 + porcentaje == 0 ? 1 : 1 + porcentaje;
    const Currency subtotal = Currency::fromDouble(total.toDouble() / divisor);
    return {subtotal, total - subtotal, total};
}

TotalesCaja TotalesDePagos(Currency monto, Currency resta, Currency pagos, double porcentaje)
{
    // With 300 due of 500 and 350 tendered, cubierto is 500 and cambio is 50. With exactly 300
    // tendered, cubierto is 300.
    const Currency cubierto = pagos > resta ? monto : pagos;
    const Currency cambio = pagos - resta > Currency() ? pagos - resta : Currency();
    return {cubierto, cambio, DesgloseDe(cubierto, porcentaje)};
}

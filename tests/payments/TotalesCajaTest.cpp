// The cashier's totals panel as numbers: a bill of 1000 taxed at 16%, of
// which 400 is still due.

#include "payments/TotalesCaja.h"

#include <gtest/gtest.h>

// With 400 of the 1000 bill due, tendering 500 covers the whole bill and gives 100 of change; the
// tax is then split from 1000: 1000 / 1.16 = 862.069, leaving 137.931. Short of the amount due,
// 300 covers only 300: 300 / 1.16 = 258.6207, with 41.3793 of tax. At 0% the subtotal is the
// covered amount and the tax is zero.
TEST(TotalesDePagos, TheTaxIsSplitFromTheAmountCoveredNotFromTheAmountTendered)
{
    const struct {
        const char* caso;
        double pagos;
        double porcentaje;
        const char* cubierto;
        const char* cambio;
        const char* subtotal;  // the covered amount / 1.16, to four decimals
        const char* impuesto;
    } casos[] = {
        {"part of what is due", 300, 0.16, "300", "0", "258.6207", "41.3793"},
        {"exactly what is due", 400, 0.16, "400", "0", "344.8276", "55.1724"},
        {"beyond what is due: the whole bill", 500, 0.16, "1000", "100", "862.069", "137.931"},
        {"beyond, untaxed", 500, 0, "1000", "100", "1000", "0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const TotalesCaja totales =
            TotalesDePagos(Currency::fromDouble(1000), Currency::fromDouble(400), Currency::fromDouble(caso.pagos),
                           caso.porcentaje);
        EXPECT_EQ(totales.cubierto.toShortString(), caso.cubierto);
        EXPECT_EQ(totales.cambio.toShortString(), caso.cambio);
        EXPECT_EQ(totales.desglose.total.toShortString(), caso.cubierto);
        EXPECT_EQ(totales.desglose.subtotal.toShortString(), caso.subtotal);
        EXPECT_EQ(totales.desglose.impuesto.toShortString(), caso.impuesto);
    }
}

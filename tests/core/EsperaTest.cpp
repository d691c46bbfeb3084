/*
 * Checks that Esperar waits its given seconds while a condition stays false, measured on the test
 * clock RelojDePrueba. The waits start just before midnight, at midnight and at zero. The clock
 * starts at the given millisecond count and moves in steps of kPaso, and a wait may overrun by at
 * most two steps.
 */
#include "RelojDePrueba.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

constexpr qint64 kPaso = 100;
// 23:59:58 as milliseconds of the day, two seconds before midnight.
constexpr qint64 kMedianocheMenosDos = (23 * 3600 + 59 * 60 + 58) * 1000LL;

} // namespace

TEST(Esperar, LastsItsSecondsWhateverTheHourItBegins)
{
    const struct {
        const char* nombre;
        qint64 inicio;
        qint32 segundos;
    } cases[] = {
        {"a las 23:59:58", kMedianocheMenosDos, 5},
        {"a medianoche", 24 * 3600 * 1000LL, 3},
        {"al arrancar", 0, 5},
        {"de cero segundos", kMedianocheMenosDos, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        RelojDePrueba reloj(c.inicio, kPaso);
        // With a condition that never holds, Esperar returns false only once the full time has
        // passed.
        EXPECT_FALSE(Esperar(c.segundos, [] { return false; }));
        const qint64 transcurrido = reloj.ahora() - c.inicio;
        EXPECT_GE(transcurrido, c.segundos * 1000LL);
        EXPECT_LE(transcurrido, c.segundos * 1000LL + 2 * kPaso);
    }
}

TEST(Esperar, PendingEventsRunAndTheWaitEndsOnceTheConditionHolds)
{
    RelojDePrueba reloj(kMedianocheMenosDos, kPaso);
    bool llego = false;
    QTimer::singleShot(0, [&] { llego = true; });
    // The single-shot timer fires only if Esperar lets pending events run, and the wait then ends
    // in well under a second.
    EXPECT_TRUE(Esperar(8, [&] { return llego; }));
    EXPECT_LT(reloj.ahora() - kMedianocheMenosDos, 1000);
}

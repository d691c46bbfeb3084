#pragma once

// Bounded waits that keep the screen's events running, as the terminal link
// waits for a connection, a send and a reply. Time is read from a monotonic
// clock, so a wait begun just before midnight still lasts its seconds.

#include <QtGlobal>

#include <functional>

namespace espera {

// Milliseconds from any fixed start; never goes back.
using Reloj = std::function<qint64()>;

// Replaces the clock the waits read (an empty one restores the system's
// monotonic clock) and returns the one it replaces.
Reloj setReloj(Reloj reloj);

} // namespace espera

// Tests `condicion`, then lets pending events run, until it holds or
// `segundos` have passed; the result is the condition, tested once more at
// the deadline.
bool Esperar(qint32 segundos, const std::function<bool()>& condicion);

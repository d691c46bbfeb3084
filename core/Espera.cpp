#include "core/Espera.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// The longest the loop sleeps between two looks at the clock and the condition.
constexpr qint64 kPasoMs = 10;

qint64 relojMonotono()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

espera::Reloj& reloj()
{
    static espera::Reloj actual = relojMonotono;
    return actual;
}

} // namespace

espera::Reloj espera::setReloj(Reloj nuevo)
{
    Reloj anterior = std::move(reloj());
    reloj() = nuevo ? std::move(nuevo) : Reloj(relojMonotono);
    return anterior;
}

bool Esperar(qint32 segundos, const std::function<bool()>& condicion)
{
    const qint64 fin = reloj()() + qint64{segundos} * 1000;
    while (!condicion()) {
        const qint64 resta = fin - reloj()();
        if (resta <= 0)
            return condicion();
        // Wakes the loop when no event comes first.
        QTimer despertador;
        despertador.setSingleShot(true);
        despertador.start(static_cast<int>(std::min(resta, kPasoMs)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

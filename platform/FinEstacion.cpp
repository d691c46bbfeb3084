/*
 * Routes TerminarEstacion to QCoreApplication::exit or, while a TerminacionRegistrada lives, into
 * that object's fields.
 */
#include "platform/FinEstacion.h"

#include <QCoreApplication>

namespace {

TerminacionRegistrada* registro = nullptr;

} // namespace

TerminacionRegistrada::TerminacionRegistrada()
{
    registro = this;
}

TerminacionRegistrada::~TerminacionRegistrada()
{
    // Clears the pointer only if a newer instance has not taken its place.
    if (registro == this)
        registro = nullptr;
}

void TerminarEstacion(int estado)
{
    if (registro) {
        registro->terminada_ = true;
        registro->estado_ = estado;
        return;
    }
    QCoreApplication::exit(estado);
}

#pragma once

#include "core/Form.h"

// The station's one screen of class F, loaded and shown as its caller shows it.
template <class F>
F* Mostrada()
{
    F& pantalla = forms::get<F>();
    pantalla.mostrar();
    return &pantalla;
}

#pragma once

// Numbers the order screen keeps in 16-bit and one-byte variables: a value
// out of their range is the run-time overflow, which the screen's failure
// convention handles.

#include "core/FallaComanda.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

template <class Entero>
Entero EnteroCorto(double valor)
{
    const double redondeado = std::nearbyint(valor);
    if (!(redondeado >= std::numeric_limits<Entero>::min() && redondeado <= std::numeric_limits<Entero>::max()))
        throw FallaComanda(kErrorDesbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<Entero>(redondeado);
}

inline qint16 Entero16(double valor) { return EnteroCorto<qint16>(valor); }
inline quint8 Byte(double valor) { return EnteroCorto<quint8>(valor); }

#pragma once

// The annex of an order number that several controls share: on paper the
// orders are told apart as "4567", "4567-1", "4567-2", numbered in the order
// they first ask. The number is handed out in one statement that reads the
// highest one and writes the next only where the order has none yet, so two
// terminals asking at once never share one.

#include "core/ClaveCuenta.h"

#include <QString>
#include <QtGlobal>

// "" for an order number used once and for the order numbered 0, else "-"
// and the order's annex number, given now when it has none. A control
// without its row is a failure (FallaComanda); a database failure reaches
// the caller.
QString AnexoComanda(const ClaveCuenta& clave);

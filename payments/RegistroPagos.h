#pragma once

// Recording the cashier's new payments (PagosDeCaja::aRegistrar, the change
// already out of the first cash payment): every Pago row and its audit row
// written in one transaction while the order is still open and free or the
// cashier's and still owes what the cashier loaded.

#include "payments/PagosCaja.h"
#include "payments/RevisionCierre.h"
#include "platform/Currency.h"
#include "tables/Comandas.h"

#include <QList>
#include <QString>

#include <optional>

// The outcome of a recording: done (with what the order owes after it),
// refused by the order's state (the reason, not told yet), refused because
// the order no longer owes what was loaded (not told yet), or failed
// (reported, rolled back).
struct RegistroDePagos {
    bool hecho = false;
    std::optional<TomaDeComanda> rechazo;
    bool cambio = false;
    DeudaDeComanda deuda;
};

// Writes the payments with the type's commission at this moment, stamped
// for `empleado`, whole or not at all, and only while the order still owes
// `cargada` (another payment, a courtesy or a line changes it): the check
// does not rest on who holds the order. A type without a commission fails
// the whole recording.
RegistroDePagos RegistrarPagos(const ClaveCuenta& cuenta, const QList<PagoNuevo>& pagos, qint16 empleado,
                               const DeudaDeComanda& cargada);

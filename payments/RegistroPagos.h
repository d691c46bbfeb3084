#pragma once

// Recording the cashier's new payments: read from the payments grid, the
// change taken out of the first cash payment, then every Pago row and its
// audit row written in one transaction while the order is still open and
// free or the cashier's and still owes what the cashier loaded.

#include "payments/RevisionCierre.h"
#include "platform/Currency.h"
#include "tables/Comandas.h"

#include <QList>
#include <QString>

#include <optional>

class Grid;

// A new payment as the grid holds it.
struct PagoNuevo {
    int filaTipo = 0;
    int filaMonto = 0;  // 0 without an amount row
    qint32 tipo = 0;    // ID_Tipo_Pago
    QString clase;
    Currency monto;
    Currency propina;
    QString referencia;
};

// The payments from `primera` on, in grid order: each type row (column 3
// not empty) with its amount row and "PROPINA" row found in the next two
// rows, in either order.
QList<PagoNuevo> PagosNuevos(const Grid& grid, int primera);

// The first cash payment ("E") with its amount row; null when there is none.
PagoNuevo* PrimerPagoEnEfectivo(QList<PagoNuevo>& pagos);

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

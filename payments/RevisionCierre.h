#pragma once

#include <QtGlobal>

#include <optional>

// Whether the payments of the whole order (every account of its folio and
// control) reach the sum of its accounts' totals, both rounded as prices
// are: false for an order without accounts; nothing when the sums cannot be
// read (reported).
std::optional<bool> ComandaCubierta(qint32 comanda, qint16 control);

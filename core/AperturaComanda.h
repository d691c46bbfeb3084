#pragma once

// Opening an order: its type, the table number it opens with, the stored
// procedure Abrir_Mesa, and its first account. Sign-in's quick service opens
// orders as the table screens do.

#include "core/ClaveCuenta.h"

#include <QtGlobal>

// Order types, Comanda.Tipo.
inline constexpr char kTipoComedor = 'N';     // "Comedor", "Normal": the waiter types the table number
inline constexpr char kTipoParaLlevar = 'B';  // "Para llevar", "Bar"
inline constexpr char kTipoSinMesa = 'O';     // "Domicilio", "Sin mesa"; every quick-service order

// The table number of a take-away or no-table order when no order is open.
inline constexpr qint16 kMesaSinAbiertas = 1000;

// The highest table number of the open orders plus one; 0 when none is open
// (or the lookup fails).
qint16 SiguienteMesa();
// The same among the employee's own open orders.
qint16 SiguienteMesaDe(qint16 empleado);
// The table number a new order of `tipo` opens with: for a dining-room order
// the typed one, the next for a typed 0; for the others the next, 1000 when
// no order is open.
qint16 MesaDeComandaNueva(char tipo, qint16 tecleada);
// Quick service's table number: the next among the employee's own open
// orders, 1000 when he has none.
qint16 MesaDeServicioRapido(qint16 empleado);

// Opens an order (Abrir_Mesa) and gives its folio; it carries no lock.
// Throws db::DbError.
qint32 AbrirMesa(qint16 mesa, qint16 control, qint16 empleado, char tipo, qint16 huespedes);
// The order's first account; 0 when it has none.
qint16 PrimeraCuenta(const ClaveCuenta& clave);

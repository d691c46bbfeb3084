#pragma once

// Spending a loyalty customer's balance as a discount on the account the
// courtesy screen shows, once the screen has asked for the card, the amount
// and how it is meant, and the reason: the amount chosen, a "D" transaction
// to the loyalty service and, once accepted, the customer's new balances and
// the courtesy, spread over the account's lines so that the account falls by
// what the card was charged.

#include "core/ClaveCuenta.h"
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The keypad's amount options that are selected.
struct OpcionesDeMonto {
    bool pesos = false;       // "Monto $"
    bool puntos = false;      // "Monto Puntos"
    bool agotar = false;      // "Agotar Puntos"
    bool porcentaje = false;  // "% de la Cuenta"
};

// The amount chosen and the refusals shown on the way, in order.
struct EleccionDeMonto {
    Currency monto;
    QStringList mensajes;
};

// The keypad's text as whole pesos: to the nearest, halves to even; 0 when
// empty or not a number.
qint64 MontoTecleado(const QString& texto);

// Walks the selected options in their order ("Monto $", "Monto Puntos",
// "Agotar Puntos", "% de la Cuenta") while the amount is still 0; each
// condition is strict against the card's balances, and no amount goes
// beyond the account's total.
EleccionDeMonto ElegirMonto(const OpcionesDeMonto& opciones, qint64 tecleado, Currency totalCuenta,
                            Currency saldoPesos, qint64 saldoPuntos);

// What the transaction carries and the account the discount goes to.
struct Redencion {
    ClaveCuenta cuenta;
    qint32 tipo = 0;
    qint64 cliente = 0;  // also the card number
    Currency monto;
    QString motivo;      // as typed
};

// Sends the redemption, once the order is found still open and free or the
// employee's (else refused, told why, and the service not called); when the
// service accepts it, stores the balances of its reply and records the
// courtesy in one transaction: the amount over the account's lines in order,
// each down to 0 at most, or nothing when the lines no longer hold it. An
// amount of 0 records no courtesy. Messages are shown here. True when the
// service accepted it.
bool EnviarRedencion(const Redencion& redencion);

// The account's total the amount is chosen against (0 when it does not read).
Currency TotalParaRedimir(const ClaveCuenta& cuenta);

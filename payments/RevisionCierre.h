#pragma once

// What an order owes, read in one statement: the cashier keeps what it
// loaded and records or closes only while a fresh reading, in the same
// transaction, still gives the same.

#include "core/ClaveCuenta.h"
#include "platform/Currency.h"

#include <QMap>
#include <QtGlobal>

#include <optional>

struct DeudaDeComanda {
    // The payments recorded under one account number.
    struct Pagos {
        qint64 cuantos = 0;
        Currency suma;  // Monto_Pago

        bool operator==(const Pagos&) const = default;
    };

    QMap<qint16, std::optional<Currency>> totales;  // each account's Total (NULL as nothing)
    QMap<qint16, Pagos> pagos;                     // by Num_Cuenta, accounts gone included

    bool operator==(const DeudaDeComanda&) const = default;

    // Whether the payments of the whole order reach the sum of its accounts'
    // totals, both rounded as prices are: false without a total.
    bool Cubierta() const;
};

// Every account's total and the payments of the order (folio and control);
// nothing when it cannot be read (reported).
std::optional<DeudaDeComanda> LeerDeuda(const ClaveCuenta& comanda);
// LeerDeuda inside EnTransaccion: a failed reading fails the transaction.
DeudaDeComanda ReleerDeuda(const ClaveCuenta& comanda);

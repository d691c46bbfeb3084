#pragma once

// What the cashier screen reads when it loads: the account's amounts, tax
// rate and recorded payments, and the payment types it offers. Each read
// runs a fixed number of statements, whatever the lines or payments; a
// statement that cannot run has been reported and throws db::DbError, so
// nothing partly read reaches the screen.

#include "payments/RevisionCierre.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>

// A payment already recorded on the account.
struct PagoRegistrado {
    QString tipo;  // Nombre_Tipo_Pago
    Currency monto;
    Currency propina;
};

struct CuentaEnCaja {
    DeudaDeComanda deuda;     // what the order owed, read first: the amounts below come from it
    Currency monto;           // Cuenta.Total rounded; 0 without a Cuenta row
    Currency pagado;          // sum of the recorded Monto_Pago
    double porcentaje = 0;    // taxes over the amount before taxes, on the unrounded total
    bool faltaImpuesto = false;  // a live line's tax row holds 0 or NULL, or the account has no tax row
    QList<PagoRegistrado> pagos;  // in the order the database returns them
};

CuentaEnCaja CargarCuentaEnCaja(qint32 comanda, qint16 control, qint16 cuenta);

// A type offered at the cashier (ID_Tipo_Pago above 0).
struct TipoDePago {
    QString id;
    QString nombre;
    QString clase;  // "E" cash, "T" card, any other text another way
};

QList<TipoDePago> TiposDePago();

#pragma once

// Closing a paid order: the tax payment fields and the receipt of each of
// its accounts, then the order closed and the account on screen marked
// paid, whole or not at all.

#include "payments/RegistroPagos.h"

#include <QString>

#include <optional>

class CtlSpooler;

// An account's tax payment fields, from its payment groups (type's tax
// code, type's name, reference), largest first.
struct GrupoDePago {
    QString metodo;  // Tipo_Pago.SATMetodoDePago
    QString nombre;
    QString referencia;
};
struct CamposFiscales {
    QString formaPago;  // cfdi_formapago
    QString metodos;    // SATMetodosDePago
};
CamposFiscales CamposDeLosPagos(const QList<GrupoDePago>& grupos);

// For each account of the order: its tax payment fields written (left
// unwritten when its payments cannot be read) and its receipt with the
// payments printed, counted in Num_Impresiones once printed. Failures are
// reported and the next account goes on; no transaction is open meanwhile.
void ComprobantesDeLaComanda(CtlSpooler& impresion, qint32 comanda, qint16 control);

// Closes the order (closing time from the server's clock, to the minute)
// and marks the account paid, with the closing audit row, in one
// transaction: only while the order is open and free or `empleado`'s and
// still owes `esperada`, which its payments cover. A failure is reported; a
// refusal by the order's state comes back in `rechazo`, one by a change of
// what it owes in `cambio`, neither told.
struct CierreDeComanda {
    bool hecho = false;
    std::optional<TomaDeComanda> rechazo;
    bool cambio = false;
};
CierreDeComanda CerrarComanda(const ClaveCuenta& cuenta, qint16 empleado, const DeudaDeComanda& esperada);

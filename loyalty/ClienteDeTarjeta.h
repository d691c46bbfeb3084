#pragma once

// A loyalty card's customer, keyed by the card number, and its row in
// Clientes.

#include <QString>
#include <QtGlobal>

// Card customers' type in Clientes.idtipocliente (screen customers are 2).
inline constexpr qint16 kTipoClienteTarjeta = 1;

struct ClienteDeTarjeta {
    double clave = 0;  // the 15-digit card number as a number; 0 = none
    QString nombre;
    double saldoPesos = 0;
    qint32 saldoPuntos = 0;
    qint16 tipo = 0;
};

// Records the customer under its card number: the row whose Numtarjeta is
// that number gets the name, type and balances and becomes active; a card
// without such a row gets one whose CveCliente and Numtarjeta are the
// number. Each write decides in one statement, so a row another terminal
// records meanwhile is updated, never inserted twice. Failures are reported
// by the statement routines and leave the row as it was.
void GuardarCliente(const ClienteDeTarjeta& cliente);

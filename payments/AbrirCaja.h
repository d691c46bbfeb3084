#pragma once

#include <QtGlobal>

// Opens the cashier screen for one account of an order and returns when it
// has closed, the window that opened it active again. Failures while the
// account loads reach the caller.
void AbrirCaja(qint32 comanda, qint16 control, qint16 cuenta);

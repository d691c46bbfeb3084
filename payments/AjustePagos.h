#pragma once

// The changes of the payment adjustment, on one payment (ID_Pago): a
// payment deleted meanwhile on another terminal is said so.

#include "platform/Currency.h"

#include <QString>

#include <optional>

// The payment's tip as stored; 0 when it cannot be read.
Currency PropinaDelPago(qint32 pago);

// The tip as the keypad's display reads (0 without digits); the tip once stored.
std::optional<Currency> CambiarPropina(qint32 pago, const QString& pantalla);

// The payment's type; the amount, tip and commission stay. True once stored.
bool CambiarTipoDePago(qint32 pago, qint16 tipo);

enum class BorradoDePago { Hecho, SinComanda, Fallido };

// Deletes the payment (journalled) and reopens its order (Abierta 1,
// Fecha_Cierre NULL, the same order and control only), both or neither,
// in one transaction; a failure is reported once after the rollback. An
// order that cannot be found changes nothing and says so.
BorradoDePago BorrarPago(qint32 pago);

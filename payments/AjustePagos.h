#pragma once

// The changes of the payment adjustment, on a row of its list (the columns
// of Vw_Ajuste_Pagos: 1 the payment, 3 its type's name, 7 its tip). A
// cell is rewritten only once its statement has changed the payment (one
// deleted meanwhile on another terminal is said so); a row whose first
// column holds no payment number changes nothing.

#include <QString>

#include <optional>

class Grid;

// The payment of the row; none when the cell holds no whole number.
std::optional<qint32> PagoDelRenglon(const Grid& lista, int renglon);

// The tip as the keypad's display reads (0 without digits); true once stored.
bool CambiarPropina(Grid& lista, int renglon, const QString& pantalla);

// The payment's type; the amount, tip and commission stay. True once stored.
bool CambiarTipoDePago(Grid& lista, int renglon, qint16 tipo, const QString& nombre);

enum class BorradoDePago { Hecho, SinComanda, Fallido };

// Deletes the payment (journalled) and reopens its order (Abierta 1,
// Fecha_Cierre NULL, the same order and control only), both or neither,
// in one transaction; a failure is reported once after the rollback. An
// order that cannot be found changes nothing and says so.
BorradoDePago BorrarPago(qint32 pago);

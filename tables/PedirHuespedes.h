#pragma once

#include <QtGlobal>

#include <optional>

// Asks for the number of guests on the whole-number keypad ("Número de
// Huéspedes"), without its "ABIERTO" key; the keypad is unloaded afterwards.
// Nothing when it was cancelled or its display holds no number.
std::optional<qint16> PedirHuespedes();

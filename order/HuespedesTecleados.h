#pragma once

#include <QtGlobal>

#include <optional>

// The guest count typed on the whole-number keypad ("Número de Huéspedes"),
// the keypad unloaded afterwards; nothing when it was cancelled or its
// display holds no number.
std::optional<qint16> HuespedesTecleados();

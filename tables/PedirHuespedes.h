#pragma once

#include <QtGlobal>

// Asks for the number of guests on the whole-number keypad, without its
// "ABIERTO" key. 0 when nothing was typed or the keypad was cancelled: both
// mean that no guests are recorded.
qint16 PedirHuespedes();

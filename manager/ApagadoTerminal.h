#pragma once

// The menu's shutdown and restart.

#include "platform/Apagado.h"

class QWidget;

// Shutdown or restart: asks first; on "Si" signs the employee out (the
// access screen shown, `menu` hidden) and asks for the forced shutdown or
// restart, the "shutdown" command included.
void ApagarTerminal(QWidget* menu, Apagado::Accion accion);

#pragma once

// Signing the current employee out, and freeing the orders an employee holds.

#include <QtGlobal>

class QWidget;

// Signs kalvo.MnIDEmpleado out: logs "SalirSistema-" and the form's name,
// frees every order the employee holds, clears his terminal, brings the
// access screen back, lets pending events run, then unloads `form` (or hides
// it). Each step goes on past the failure of the one before, so the access
// screen comes back even without a database. The employee's fields keep
// their values until the next sign-in.
void SalirSistema(QWidget* form, bool descargar);

// Frees every order that `empleado` holds open on a screen (Comanda.EnUsoPor).
bool LiberarComandasDe(qint16 empleado);

#pragma once

// Giving a courtesy type to lines of the account the courtesy screen shows:
// one courtesy of a type per account (kind "E" aside), the product's
// eligibility and the confirmation, the reason (and for kind "A" the
// amount), then one Ingresar_Cortesia per chosen line. The rule is checked
// again, with the calls, in one transaction: a courtesy that another
// terminal gave meanwhile refuses the press.

#include "core/ClaveCuenta.h"

#include <QString>
#include <QtGlobal>

class Grid;

// How a press ended.
enum class FinDeCortesia {
    Detenida,  // refused or not confirmed before anything was asked: the grid stays
    Hecha,     // carried out, whatever was recorded: the grid is filled again
};

// The courtesy type `tipo`, whose button reads `boton`, on the lines of
// `lineas` (the account grid: product in column 1, name in 2, line in 4).
// Messages, keyboard and keypad are shown here.
FinDeCortesia AplicarCortesia(const ClaveCuenta& cuenta, const Grid& lineas, qint32 tipo, const QString& boton);

// The line of row `renglon` of the account grid (column 4); 0 when it does not read.
qint32 LineaDelRenglon(const Grid& lineas, int renglon);

// The call that gives the courtesy type `tipo` to the line `linea` for
// `motivo`, by the employee signed in; the callers add what follows.
QString LlamadaIngresarCortesia(qint32 linea, qint32 tipo, const QString& motivo);

// The reason typed on the keyboard (255 characters at most); empty when cancelled.
QString MotivoTecleado();

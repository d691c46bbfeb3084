#pragma once

// Giving a courtesy type to lines of the account the courtesy screen shows:
// one courtesy of a type per account (kind "E" aside), the product's
// eligibility and the confirmation, the reason (and for kind "A" the
// amount), then one Ingresar_Cortesia per chosen line. The rule is checked
// again, with the calls, in one transaction: a courtesy that another
// terminal gave meanwhile refuses the press.

#include "core/ClaveCuenta.h"
#include "loyalty/LineasDeCortesia.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// How a press ended.
enum class FinDeCortesia {
    Detenida,  // refused or not confirmed before anything was asked: the lines stay
    Hecha,     // carried out, whatever was recorded: the lines are read again
    Redimir,   // kind "V" confirmed: the screen redeems a loyalty card
};

// The courtesy type `tipo`, whose button reads `boton`, on the account's
// `lineas` (in the screen's order) with `seleccion`, the line of the first
// row of each selected block in the order they were selected. Messages,
// keyboard and keypad are shown here; an amount beyond what a line is still
// worth takes off the line's worth, and says so.
FinDeCortesia AplicarCortesia(const ClaveCuenta& cuenta, const QList<LineaDeCortesia>& lineas,
                              const QList<LineaDeCortesia>& seleccion, qint32 tipo, const QString& boton);

// The lines a courtesy goes to: with `porSeleccion` and lines selected, each
// selected line once, in the order given; otherwise the first line.
QList<LineaDeCortesia> LineasElegidas(const QList<LineaDeCortesia>& lineas, const QList<LineaDeCortesia>& seleccion,
                                      bool porSeleccion);

// The calls of the courtesy type `tipo` of kind `clase` for `motivo`: "P",
// "E" and "F" the four values on each of `elegidas`; "A" six, with `monto`
// and `cliente`, on each of `elegidas`; any other letter six, with 0 and 0,
// on the first of `lineas`.
QStringList LlamadasDeCortesia(const QString& clase, qint32 tipo, const QString& motivo,
                               const QList<LineaDeCortesia>& elegidas, const QList<LineaDeCortesia>& lineas,
                               Currency monto = {}, qint64 cliente = 0);

// Makes the calls in one transaction that first requires the order still
// open and free or the employee's, and no courtesy of the type on the
// account; a call that fails is reported and the others are still made.
// A refusal is told here. What the type then takes off each line of the
// account, read in the same transaction; nothing when nothing was recorded.
std::optional<QList<ParteDeCortesia>> RegistrarCortesia(const ClaveCuenta& cuenta, qint32 tipo,
                                                        const QStringList& llamadas);

// The call that gives the courtesy type `tipo` to the line `linea` for
// `motivo`, by the employee signed in; the callers add what follows.
QString LlamadaIngresarCortesia(qint32 linea, qint32 tipo, const QString& motivo);

// The reason typed on the keyboard (255 characters at most); empty when cancelled.
QString MotivoTecleado();

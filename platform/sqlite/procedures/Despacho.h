#pragma once

// The kitchen and bar dispatch. A terminal provides the connection's
// #Tmp_Imprimir (ID, Texto, ID_Impresora, Tipo, Tiempo); the order procedures
// fill it with print rows, 'P' a line of the order and 'M' a row printed under
// it; Mandar_Impresion then queues its rows as one kitchen job per printer
// (Cola_Cocina, Cola_Cocina_Texto). Where the job's printer sends its paper
// is the queue program's business.

#include "platform/sqlite/procedures/Procedure.h"

#include <QStringList>

namespace procedures {

// One job of the kitchen queue: its printer, class ('O' new lines, 'C' a
// cancellation, 'T' a course sent out), order, table, login and guests (NULL
// where it has none).
struct TrabajoDeCocina {
    qlonglong impresora = 0;
    QString clase;
    qlonglong comanda = 0;
    QVariant mesa;
    QString usuario;
    QVariant huespedes;
};

// Writes the job and its texts, in the order they print, under the next job number.
void encolarTrabajo(db::Connection& db, const TrabajoDeCocina& trabajo, const QStringList& textos);

// Fails with the object-not-found error when the connection has no #Tmp_Imprimir.
void exigirTablaDeDespacho(db::Connection& db);

// Adds a row to #Tmp_Imprimir for every existing printer of `grupo`, none
// for a group without printers (-1 and 0 stand for none): a line's 'P' row
// with its name, or a 'M' row with a text printed under it.
void despacharLinea(db::Connection& db, const QString& nombre, qlonglong grupo, qlonglong tiempo);
void despacharBajoLinea(db::Connection& db, const QString& texto, qlonglong grupo, qlonglong tiempo);

// A job's heading for the call's order (arguments by position: table,
// login, order, guests): `titulo`, the table and order, the login and
// guests, the date and time.
QStringList encabezadoDeTrabajo(const ProcedureContext& call, const QString& titulo);
// The job of class `clase` for `impresora` and the call's order (arguments
// by position: table, login, order, guests), written as above.
void encolarTrabajo(const ProcedureContext& call, const QString& clase, qlonglong impresora, const QStringList& textos);

// Writes a job per printer named in #Tmp_Imprimir: the header, then the
// printer's rows by course and insertion, each course under its title.
// Arguments by position: table, waiter's login, order, guests.
Procedure Mandar_Impresion();

} // namespace procedures

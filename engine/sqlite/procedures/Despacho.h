#pragma once

// The kitchen and bar dispatch, written once. A terminal provides a dispatch
// table local to its connection (#Tmp_Imprimir when it saves new lines or
// presses "Preparar", #Tmp_Imprimir_C when it cancels); the rows of a line go
// in as one row per printer of its group, 'P' the line and 'M' a row printed
// under it; one call then queues the table's rows as one kitchen job per
// printer (Cola_Cocina, Cola_Cocina_Texto). Where the job's printer sends its
// paper is the queue program's business.

#include "engine/sqlite/procedures/Procedure.h"

#include <QStringList>

namespace procedures {

// The print marks of a kitchen ticket.
inline const QString kAbreRenglon = QStringLiteral("<N><H><B>");  // new line, large print, bold
inline const QString kCierraRenglon = QStringLiteral("</B></H>");
// The kitchen paper's width in characters, marks not counted.
inline constexpr qsizetype kAnchoCocina = 32;
// A title in large bold print, "<H><B>COMANDA</B></H>".
QString tituloDeTrabajo(const QString& titulo);

// A dispatch table: its name, whether its rows carry a course, and the
// width to which a row under a line is cut rather than failing the whole
// save (0: not cut, the table refuses a row that does not fit).
struct TablaDeDespacho {
    const char* nombre;
    bool conTiempo;
    qsizetype corte;
};
inline constexpr TablaDeDespacho kDespachoGuardado{"#Tmp_Imprimir", true, 500};
inline constexpr TablaDeDespacho kDespachoPreparar{"#Tmp_Imprimir", true, 0};
inline constexpr TablaDeDespacho kDespachoCancelacion{"#Tmp_Imprimir_C", false, 0};

// Adds a row to `tabla` for every existing printer of `grupo`, none for a
// group without printers (NULL, -1 and 0 stand for none): a line's 'P' row
// with its name, or a 'M' row with a text printed under it.
void despacharLinea(db::Connection& db, const TablaDeDespacho& tabla, const QString& nombre, const QVariant& grupo,
                    qlonglong tiempo = 0);
void despacharBajoLinea(db::Connection& db, const TablaDeDespacho& tabla, const QString& texto,
                        const QVariant& grupo, qlonglong tiempo = 0);

// Fails with the object-not-found error when the connection has no #Tmp_Imprimir.
void exigirTablaDeDespacho(db::Connection& db);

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

// Writes the job and its texts, in the order they print, under the next job
// number. A text wider than the paper goes as several, broken at blanks,
// each piece of a line's text in the line's marks.
void encolarTrabajo(db::Connection& db, const TrabajoDeCocina& trabajo, const QStringList& textos);

// Queues a job of class `clase` per printer named in `tabla`, for the call's
// order (arguments by position: table, login, order, guests): the heading
// under `titulo` (the table and order, the login and guests, the date and
// time), then the printer's rows by course and insertion, each course under
// its title where the table has courses.
void encolarDespacho(const ProcedureContext& call, const TablaDeDespacho& tabla, const QString& clase,
                     const QString& titulo);

// Queues #Tmp_Imprimir as the jobs of new lines ('O', "COMANDA").
// Arguments by position: table, waiter's login, order, guests.
Procedure Mandar_Impresion();

} // namespace procedures

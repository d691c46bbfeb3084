#pragma once

// The cancellation ticket as the cancelled-items screen reprints it: one
// text, one job on this terminal's ticket printer.

#include <QString>
#include <QtGlobal>

class CtlSpooler;

// A cancelled line as the list shows it, and the waiter of its order.
struct AnulacionImpresa {
    QString hora;      // "dd/mm/yyyy hh:mm"
    QString articulo;
    QString gerente;   // who cancelled it
    QString empleado;  // the order's waiter
    QString mesa;
    qint32 comanda = 0;  // the plain folio, without annex
    QString razon;
};

// The time, CR LF, then the title and the labelled fields, each after its
// "<N>" marks, each broken at blanks into lines of the ticket's width;
// nothing after the reason. The fields print as text (their
// marks and control characters removed) and every apostrophe is doubled
// for the queue.
QString TextoReimpresionAnulacion(const AnulacionImpresa& anulacion);

// The full name of the waiter who owns the order (folio, control), a
// missing part taken as empty; empty when the order or its waiter is not
// found.
QString MeseroDeLaComanda(qint32 folio, qint32 control);

// Queues the ticket on this terminal's ticket printer in the name of the
// signed-in employee. Without that printer the user is told so and nothing
// is queued; a queue that fails is reported and leaves no job.
void ReimprimirAnulacion(CtlSpooler& cola, const AnulacionImpresa& anulacion);

/*
 * Queues one test job on each active printer through the given spooler. Each job is opened, given
 * its heading and the printer's bold name, and closed before the next printer is taken.
 */
#include "manager/PruebaImpresoras.h"

#include "core/Impresoras.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/PiezasTicket.h"

void ProbarImpresoras(CtlSpooler& spooler)
{
    for (const ImpresoraActiva& impresora : ImpresorasActivas()) {
        const qint32 trabajo = spooler.AbrirTrabajo(QStringLiteral("P"), impresora.id, QStringLiteral("System"));
        spooler.AgregarLinea(trabajo, QStringLiteral("<H>PRUEBA IMPRESION</H>"));
        spooler.AgregarLinea(trabajo,
                             QStringLiteral("<B>") + EnRenglones(impresora.nombre, AnchoTicket()) + QStringLiteral("</B>"));
        spooler.CerrarTrabajo(trabajo);
    }
}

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
        const QString nombre = PartirEnBlancos(impresora.nombre, AnchoTicket()).join(QStringLiteral("\r\n"));
        spooler.AgregarLinea(trabajo, QStringLiteral("<B>") + nombre + QStringLiteral("</B>"));
        spooler.CerrarTrabajo(trabajo);
    }
}

#include "manager/PruebaImpresoras.h"

#include "core/Impresoras.h"
#include "platform/CtlSpooler.h"

void ProbarImpresoras(CtlSpooler& spooler)
{
    for (const ImpresoraActiva& impresora : ImpresorasActivas()) {
        const qint32 trabajo = spooler.AbrirTrabajo(QStringLiteral("P"), impresora.id, QStringLiteral("System"));
        spooler.AgregarLinea(trabajo, QStringLiteral("<H>PRUEBA IMPRESION</H>"));
        spooler.AgregarLinea(trabajo, QStringLiteral("<B>") + impresora.nombre + QStringLiteral("</B>"));
        spooler.CerrarTrabajo(trabajo);
    }
}

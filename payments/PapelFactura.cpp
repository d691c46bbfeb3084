#include "payments/PapelFactura.h"

#include "core/BaseDatos.h"
#include "core/Impresoras.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/FallaDeReporte.h"
#include "tickets/FechaHoraTicket.h"
#include "tickets/PiezasTicket.h"
#include "core/TextoImprimible.h"
#include "tickets/TotalesFactura.h"

QStringList LineasClienteFactura(const QDate& fecha, qint32 comanda, qint16 cuenta, const DatosFiscales& cliente)
{
    const qint16 ancho = AnchoTicket();
    QString encabezado = FechaHoraTicket(QDateTime(fecha, QTime(0, 0)), FormatoTicket::FechaLarga)
                         + QStringLiteral(" Cuenta:") + QString::number(comanda);
    if (cuenta != 1)
        encabezado += u'-' + QString::number(cuenta);
    const QStringList lineas{
        Ajustado(encabezado, ancho, Alineacion::Centro),
        Ajustado(QStringLiteral("<N>") + TextoImprimible(cliente.razon), ancho, Alineacion::Centro, false),
        Ajustado(TextoImprimible(cliente.dir1), ancho, Alineacion::Izquierda, false),
        Ajustado(TextoImprimible(cliente.dir2), ancho, Alineacion::Izquierda, false),
        Ajustado(TextoImprimible(cliente.dir3), ancho, Alineacion::Izquierda, false),
        Ajustado(QStringLiteral("R.F.C. ") + TextoImprimible(cliente.rfc), ancho, Alineacion::Izquierda, false),
    };
    QStringList enCola;
    for (const QString& linea : lineas)
        enCola << DuplicarApostrofes(linea);
    return enCola;
}

bool ImprimirFactura(CtlSpooler& impresion, qint32 comanda, qint16 control, qint16 cuenta,
                     const DatosFiscales& cliente)
{
    const std::optional<qint32> impresora = ImpresoraFiscal();
    if (!impresora)
        return false;
    return AtraparReporte(QStringLiteral("ImprimirFactura"), [&] {
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("F"), *impresora, QStringLiteral("System"));
        for (const QString& linea : LineasClienteFactura(QDate::currentDate(), comanda, cuenta, cliente))
            impresion.AgregarLinea(trabajo, linea);
        TotalesFactura(trabajo, impresion, {comanda, control, cuenta});
    });
}

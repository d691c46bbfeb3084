/*
 * Builds and prints the invoice's customer block. LineasClienteFactura turns the customer data
 * into ticket-width lines ready for the spooler. ImprimirFactura sends those lines, then the
 * account's totals block, as one job on the fiscal printer.
 */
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

namespace {

// `texto` on lines of the width, broken at blanks, each aligned and padded.
QString EnLineas(const QString& texto, qint16 ancho, qint32 alineacion)
{
    // Each piece is at most `ancho` wide, so a long name or address becomes several lines joined
    // with CRLF inside one list entry.
    QStringList lineas = PartirEnBlancos(texto, ancho);
    for (QString& linea : lineas)
        linea = Ajustado(linea, ancho, alineacion);
    return lineas.join(QStringLiteral("\r\n"));
}

} // namespace

QStringList LineasClienteFactura(const QDate& fecha, qint32 comanda, qint16 cuenta, const DatosFiscales& cliente)
{
    const qint16 ancho = AnchoTicket();
    // The time is fixed at midnight; only the date comes from `fecha`.
    QString encabezado = FechaHoraTicket(QDateTime(fecha, QTime(0, 0)), FormatoTicket::FechaLarga)
                         + QStringLiteral(" Cuenta:") + QString::number(comanda);
    if (cuenta != 1)
        encabezado += u'-' + QString::number(cuenta);
    const QStringList lineas{
        Ajustado(encabezado, ancho, Alineacion::Centro),
        EnLineas(QStringLiteral("<N>") + TextoImprimible(cliente.razon), ancho, Alineacion::Centro),
        EnLineas(TextoImprimible(cliente.dir1), ancho, Alineacion::Izquierda),
        EnLineas(TextoImprimible(cliente.dir2), ancho, Alineacion::Izquierda),
        EnLineas(TextoImprimible(cliente.dir3), ancho, Alineacion::Izquierda),
        EnLineas(QStringLiteral("R.F.C. ") + TextoImprimible(cliente.rfc), ancho, Alineacion::Izquierda),
    };
    // Apostrophes are doubled after wrapping, so the line breaks are measured on the text as it
    // prints.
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
    // A failure inside the lambda is caught and reported by AtraparReporte, whose result is what
    // this function returns.
    return AtraparReporte(QStringLiteral("ImprimirFactura"), [&] {
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("F"), *impresora, QStringLiteral("System"));
        for (const QString& linea : LineasClienteFactura(QDate::currentDate(), comanda, cuenta, cliente))
            impresion.AgregarLinea(trabajo, linea);
        // The totals go into the same job, after the customer lines.
        TotalesFactura(trabajo, impresion, {comanda, control, cuenta});
    });
}

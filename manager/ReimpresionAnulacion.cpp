/*
 * Builds and queues the reprint of a cancellation. TextoReimpresionAnulacion assembles the marked
 * text. MeseroDeLaComanda reads the waiter's full name from the order. ReimprimirAnulacion looks
 * up this terminal's ticket printer and queues the text as one job.
 */
#include "manager/ReimpresionAnulacion.h"

#include "core/BaseDatos.h"
#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/FallaDeReporte.h"
#include "tickets/PiezasTicket.h"
#include "core/TextoImprimible.h"

namespace {

const QString kRenglon = QStringLiteral("<N>");

} // namespace

QString TextoReimpresionAnulacion(const AnulacionImpresa& a)
{
    // The article and each field on lines of the ticket's width, broken at blanks.
    const auto lineas = [](const QString& texto) { return PartirEnBlancos(texto, AnchoTicket()).join(kRenglon); };
    // Apostrophes are doubled once, over the finished text, after every mark and field is in
    // place.
    return DuplicarApostrofes(TextoImprimible(a.hora) + "\r\n" + kRenglon + "<B>    *** Cancelaciones ***</B>"
                              + kRenglon + lineas(TextoImprimible(a.articulo)) + kRenglon + kRenglon
                              + lineas("Gerente: " + TextoImprimible(a.gerente)) + kRenglon
                              + lineas("Empleado: " + TextoImprimible(a.empleado)) + kRenglon
                              + lineas("Mesa: " + TextoImprimible(a.mesa)) + kRenglon
                              + lineas("Comanda: " + QString::number(a.comanda)) + kRenglon
                              + lineas("Razón: " + TextoImprimible(a.razon)));
}

QString MeseroDeLaComanda(qint32 folio, qint32 control)
{
    // ISNULL on each part keeps one missing surname from making the whole name null.
    return TextoDeValor(ObtenerCampo(
        QStringLiteral("ISNULL(Nombre_Empleado,'') + ' ' + ISNULL(Apellido_Paterno,'') + ' ' + "
                       "ISNULL(Apellido_Materno,'')"),
        QStringLiteral("Comanda,Empleado"),
        "Comanda.ID_Empleado=Empleado.ID_Empleado AND ID_Comanda=" + NumeroSQL(folio)
            + " ANd Control = " + NumeroSQL(control)));
}

void ReimprimirAnulacion(CtlSpooler& cola, const AnulacionImpresa& anulacion)
{
    // The text is built before the printer lookup and does not depend on its result.
    const QString texto = TextoReimpresionAnulacion(anulacion);
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoHayDefinidas);
    if (!impresora)
        return;
    // The open, add and close steps run inside AtraparReporte under the name cmdImprimir_Click.
    AtraparReporte(QStringLiteral("cmdImprimir_Click"), [&] {
        // Job type T, on the ticket printer found above, in the signed-in employee's name.
        const qint32 trabajo = cola.AbrirTrabajo(QStringLiteral("T"), *impresora, kalvo.MsNombreEmpleado);
        cola.AgregarLinea(trabajo, texto);
        cola.CerrarTrabajo(trabajo);
    });
}

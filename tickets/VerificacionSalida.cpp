/*
 * Prints an employee's hours for the current work date as one spooler job on the local ticket
 * printer. The job holds a centered title and the signed-in employee's name, the work date, totals
 * of entries and hours, and then one row per entry in four quarter-width columns. Both queries
 * read the detalle-horas view, filtered by the work date kept in Parametros and by the given
 * employee. All job steps run inside AtraparReporte, and the job is closed only after its last
 * line.
 */
#include "tickets/VerificacionSalida.h"

#include "core/BaseDatos.h"
#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/FallaDeReporte.h"
#include "tickets/FechaHoraTicket.h"
#include "tickets/PiezasTicket.h"

#include <algorithm>
#include <optional>

namespace {

// Minutes as hours with two decimals at most: 495 gives "8.25", 180 gives "3".
QString Horas(double minutos)
{
    return TextoNumero(RedondeoPar(minutos / 60, 2));
}

// The label, then the figure right-aligned to the width; one blank at least between them.
QString Cifra(const QString& etiqueta, const QString& cifra, qint16 ancho)
{
    // With a width of 32, "Entradas:" (9 characters) and "3" (1 character) are separated by 22
    // blanks.
    return etiqueta + Blancos(std::max<qsizetype>(ancho - etiqueta.size() - cifra.size(), 1)) + cifra + "<N>";
}

} // namespace

void ImprimirVerificacionSalida(CtlSpooler& impresion, qint16 idEmpleado)
{
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoExiste);
    // Without a ticket printer the function returns before any job is opened.
    if (!impresora)
        return;
    AtraparReporte(QStringLiteral("ImprimirVerificacionSalida"), [&] {
        const qint16 ancho = AnchoTicket();
        const qint16 cuarto = ParteDelAncho(4);
        const QString empleado = NumeroSQL(idEmpleado);
        // The job is of kind "R" and is opened in the name of the signed-in user.
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("R"), *impresora, kalvo.MsUsuario);
        const auto agregar = [&](const QString& texto) { impresion.AgregarLinea(trabajo, texto); };

        agregar(Ajustado(QStringLiteral("Verificación de Salida"), ancho, Alineacion::Centro) + "<N><N><b>"
                + Ajustado(kalvo.MsNombreEmpleado, ancho, Alineacion::Centro) + "</b><N>");
        agregar(Ajustado(FechaDeTrabajo(), ancho, Alineacion::Derecha) + "<N>" + QString(ancho, u'*'));
        const auto totales = AbrirRecordset(
            "SELECT COUNT(*) AS Entradas, SUM(minutos) AS Minutos FROM vw_detallehoras WHERE "
            "Fecha_Trabajo=(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='fecha_trabajo') AND ID_Empleado="
            + empleado);
        const db::Recordset& dia = Abiertas(totales);
        const qint32 entradas = dia.field(0).toInt();
        // With no rows, SQL's SUM gives NULL, so a fixed text is printed instead; its spacing does
        // not follow the ticket width.
        if (entradas == 0)
            agregar(QStringLiteral("Entradas:                   0<N>Horas:                      0<N>"));
        else
            agregar(Cifra(QStringLiteral("Entradas:"), QString::number(entradas), ancho)
                    + Cifra(QStringLiteral("Horas:"), Horas(dia.field(1).toDouble()), ancho));
        agregar(Ajustado(QStringLiteral("Desgloce de Horas:"), ancho, Alineacion::Izquierda));
        // Each heading fills one quarter of the ticket width, matching the data columns below.
        agregar(Ajustado(QStringLiteral("[DEPTO.]"), cuarto, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[ENTRADA]"), cuarto, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[SALIDA]"), cuarto, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[HORAS]"), cuarto, Alineacion::Izquierda));
        const auto filas = AbrirRecordset(
            "SELECT Departamento, Hora_Inicio, Hora_Final, Minutos FROM Vw_DetalleHoras WHERE "
            "Fecha_Trabajo=(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO') AND id_empleado="
            + empleado);
        // Start and end times are printed as AM/PM hours, and each entry's minutes are converted
        // to hours.
        for (db::Recordset& entrada = Abiertas(filas); !entrada.eof(); entrada.moveNext())
            agregar(Ajustado(TextoDeValor(entrada.field(0)), cuarto, Alineacion::Izquierda)
                    + Ajustado(FechaHoraTicket(entrada.field(1).toDateTime(), FormatoTicket::HoraAmPm), cuarto,
                               Alineacion::Izquierda)
                    + Ajustado(FechaHoraTicket(entrada.field(2).toDateTime(), FormatoTicket::HoraAmPm), cuarto,
                               Alineacion::Izquierda)
                    + Ajustado(Horas(entrada.field(3).toDouble()), cuarto, Alineacion::Izquierda));
        agregar(Ajustado(QStringLiteral("------FIN DEL DOCUMENTO------"), ancho, Alineacion::Centro));
        impresion.CerrarTrabajo(trabajo);
    });
}

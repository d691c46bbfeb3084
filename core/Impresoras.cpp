/*
 * Looks up printer numbers in table Impresora. ImpresoraDeTickets and ImpresoraFiscal both go
 * through one helper, which reads the lowest ID_Impresora of this terminal (kalvo.MnTerminal) that
 * matches a flag and shows the caller's message when there is none. ImpresorasActivas reads the
 * active rows of every terminal.
 */
#include "core/Impresoras.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"

namespace {

// The first printer of this terminal that `condicion` picks; nullopt, with
// `mensaje` shown, when there is none.
std::optional<qint32> ImpresoraDeLaTerminal(const QString& condicion, const QString& mensaje, qint32 estilo)
{
    const QVariant impresora = ObtenerCampo(QStringLiteral("ID_Impresora"), QStringLiteral("Impresora"),
                                            condicion + " AND ID_Terminal=" + NumeroSQL(kalvo.MnTerminal)
                                                + " ORDER BY ID_Impresora");
    // A missing row or a NULL value reads as empty text and shows the message. Testing the text,
    // not the number, keeps a stored 0 apart from no row.
    if (TextoDeValor(impresora).isEmpty()) {
        MostrarMensaje(mensaje, estilo);
        return std::nullopt;
    }
    // toInt gives 0 for a value that is not a whole number, and ImpresoraFiscal refuses that 0.
    return impresora.toInt();
}

} // namespace

std::optional<qint32> ImpresoraDeTickets(SinImpresoraDeTickets aviso)
{
    return ImpresoraDeLaTerminal(QStringLiteral("EsDeCheques=1"),
                                 aviso == SinImpresoraDeTickets::NoHayDefinidas
                                     ? QStringLiteral("No hay definidas impresoras locales en esta terminal")
                                     : QStringLiteral("No existe la impresora local de tickets"),
                                 EstiloMsg::Aceptar);
}

std::optional<qint32> ImpresoraFiscal()
{
    const QString sinFiscal = QStringLiteral("No hay impresoras fiscales en esta terminal!");
    const std::optional<qint32> impresora =
        ImpresoraDeLaTerminal(QStringLiteral("Fiscal=1"), sinFiscal, EstiloMsg::Critico);
    if (!impresora)
        return std::nullopt;
    // A number of 0, or one that does not read as a whole number, names no printer.
    if (*impresora == 0) {
        MostrarMensaje(sinFiscal, EstiloMsg::Critico);
        return std::nullopt;
    }
    return impresora;
}

QList<ImpresoraActiva> ImpresorasActivas()
{
    QList<ImpresoraActiva> activas;
    const auto filas =
        AbrirRecordset(QStringLiteral("SELECT id_impresora, nombre_impresora FROM Impresora WHERE estado_impresora='A'"));
    // A failed open leaves filas empty, so the loop never runs and the list comes back empty.
    for (; filas && !filas->eof(); filas->moveNext())
        activas.append({filas->field(0).toInt(), TextoDeValor(filas->field(1))});
    return activas;
}

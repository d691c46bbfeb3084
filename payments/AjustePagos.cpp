/*
 * Reads and changes single Pago rows for the payment adjustment: the tip and the payment type both
 * go through ActualizarPago, which turns a statement that matched no row into a message and false.
 */
#include "payments/AjustePagos.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "platform/Currency.h"

namespace {

// One statement on the payment; false when it failed (reported) or the
// payment is gone, deleted meanwhile on another terminal (said here).
bool ActualizarPago(qint32 pago, const QString& asignacion)
{
    if (!ActualizarTabla(QStringLiteral("Pago"), asignacion, "ID_Pago=" + NumeroSQL(pago)))
        return false;
    // Zero rows changed means no Pago row has this ID, so the caller gets false, as with a failed
    // statement.
    if (MoConexion().rowsChanged() > 0)
        return true;
    MostrarMensaje(QStringLiteral("El pago ya no existe, fue borrado en otra terminal"), EstiloMsg::Exclamacion);
    return false;
}

} // namespace

Currency PropinaDelPago(qint32 pago)
{
    return Currency::fromDouble(
        NumeroDeCampo(QStringLiteral("Propina"), QStringLiteral("Pago"), "ID_Pago=" + NumeroSQL(pago)));
}

std::optional<Currency> CambiarPropina(qint32 pago, const QString& pantalla)
{
    Currency propina;
    try {
        propina = Currency::fromDouble(NumeroAlInicio(pantalla));
    } catch (const CurrencyRangeError&) {
        return std::nullopt;
    }
    if (!ActualizarPago(pago, "Propina=" + MonedaSQL(propina)))
        return std::nullopt;
    return propina;
}

bool CambiarTipoDePago(qint32 pago, qint16 tipo)
{
    return ActualizarPago(pago, "ID_Tipo_Pago=" + NumeroSQL(tipo));
}

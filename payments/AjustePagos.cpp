#include "payments/AjustePagos.h"

#include "core/BaseDatos.h"
#include "core/EnteroDeCelda.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "platform/Currency.h"
#include "platform/Grid.h"

namespace {

constexpr int kPago = 1;
constexpr int kTipo = 3;
constexpr int kPropina = 7;

// One statement on the payment; false when it failed (reported) or the
// payment is gone, deleted meanwhile on another terminal (said here).
bool ActualizarPago(qint32 pago, const QString& asignacion)
{
    if (!ActualizarTabla(QStringLiteral("Pago"), asignacion, "ID_Pago=" + NumeroSQL(pago)))
        return false;
    if (MoConexion().rowsChanged() > 0)
        return true;
    MostrarMensaje(QStringLiteral("El pago ya no existe, fue borrado en otra terminal"), EstiloMsg::Exclamacion);
    return false;
}

} // namespace

std::optional<qint32> PagoDelRenglon(const Grid& lista, int renglon)
{
    if (renglon < 1 || renglon > lista.maxRows())
        return std::nullopt;
    return EnteroDeCelda<qint32>(lista.text(kPago, renglon));
}

bool CambiarPropina(Grid& lista, int renglon, const QString& pantalla)
{
    const std::optional<qint32> pago = PagoDelRenglon(lista, renglon);
    if (!pago)
        return false;
    Currency propina;
    try {
        propina = Currency::fromDouble(NumeroAlInicio(pantalla));
    } catch (const CurrencyRangeError&) {
        return false;
    }
    if (!ActualizarPago(*pago, "Propina=" + MonedaSQL(propina)))
        return false;
    lista.setValue(kPropina, renglon, propina.toDouble());
    return true;
}

bool CambiarTipoDePago(Grid& lista, int renglon, qint16 tipo, const QString& nombre)
{
    const std::optional<qint32> pago = PagoDelRenglon(lista, renglon);
    if (!pago)
        return false;
    if (!ActualizarPago(*pago, "ID_Tipo_Pago=" + NumeroSQL(tipo)))
        return false;
    lista.setText(kTipo, renglon, nombre);
    return true;
}

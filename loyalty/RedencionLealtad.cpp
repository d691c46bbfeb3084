#include "loyalty/RedencionLealtad.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Credenciales.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"
#include "loyalty/AplicarCortesia.h"
#include "loyalty/LineasDeCortesia.h"
#include "loyalty/clsLealtad.h"
#include "platform/clsHashLealtad.h"
#include "tables/Comandas.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Pesos a point is worth.
constexpr std::int64_t kPesosPorPunto = 20800;  // 2.08 in ten-thousandths

const QString kErrorTransaccion = QStringLiteral("Error al realizar transacción, ");

QString sinPesos(Currency saldo)
{
    return "Saldo insuficiente, su saldo es de $" + saldo.toShortString();
}

// `monto` × `factor` ten-thousandths, divided by `divisor`, halves away from
// zero; nothing when it does not fit.
std::optional<Currency> producto(std::int64_t monto, std::int64_t factor, std::int64_t divisor = 1)
{
    std::int64_t unidades = 0;
    if (__builtin_mul_overflow(monto, factor, &unidades))
        return std::nullopt;
    const std::int64_t mitad = (unidades >= 0 ? divisor : -divisor) / 2;
    return Currency::fromUnits((unidades + mitad) / divisor);
}

// A reply balance that reads as a number: digits, an optional sign, at most one point.
std::optional<double> saldoDeRespuesta(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numero.match(texto).hasMatch())
        return std::nullopt;
    return texto.toDouble();
}

// The balances of an accepted reply, stored as numbers; a reply that does
// not give numbers stores nothing and says so in the log.
void guardarSaldos(const clsLealtad& lealtad, qint64 cliente)
{
    const std::optional<double> puntos = saldoDeRespuesta(lealtad.points);
    const std::optional<double> pesos = saldoDeRespuesta(lealtad.pesos);
    if (!puntos || !pesos) {
        EscribirBitacora(QStringLiteral("Redención aceptada: los saldos de la respuesta no son números, no se guardaron"));
        return;
    }
    ActualizarTabla(QStringLiteral("clientes"), "NuevoSaldoP=" + NumeroSQL(*puntos) + ",NuevoSaldo=" + NumeroSQL(*pesos),
                    "CveCliente=" + NumeroSQL(cliente));
}

void avisarCortesiaPerdida(const Redencion& redencion)
{
    MostrarMensaje(QStringLiteral("El servicio de lealtad aceptó la redención pero no se registró la cortesía. "
                                  "Avise al gerente."),
                   EstiloMsg::Aceptar);
    EscribirBitacora(OcultarCredenciales(
        "Redención sin cortesía registrada: folio " + NumeroSQL(redencion.cuenta.folio) + ", control "
        + NumeroSQL(redencion.cuenta.control) + ", cuenta " + NumeroSQL(redencion.cuenta.cuenta) + ", monto "
        + MonedaSQL(redencion.monto) + ", tarjeta " + NumeroSQL(redencion.cliente)));
}

// The order still open and free or the employee's, as the recording will
// require it; otherwise told why.
bool comandaDisponible(const ClaveCuenta& cuenta)
{
    std::optional<TomaDeComanda> rechazo;
    const bool disponible = EnTransaccion([&] { ExigirComandaReservada(cuenta, kalvo.MnIDEmpleado, rechazo); });
    if (rechazo)
        AvisarRechazo(*rechazo);
    return disponible;
}

// The redeemed amount over the account's lines as they are now, in one
// transaction; false, reported, when the lines no longer hold it all.
bool registrarCortesia(const Redencion& redencion)
{
    const QString motivo = "Consumo " + kalvo.MsSucursal + "/" + redencion.motivo;
    return EnTransaccion([&] {
        const std::optional<QList<LineaDeCortesia>> lineas = LeerLineasDeCortesia(redencion.cuenta);
        Exigir(lineas.has_value());
        const QList<ParteDeCortesia> partes = RepartirMonto(*lineas, redencion.monto);
        Currency repartido;
        for (const ParteDeCortesia& parte : partes)
            repartido += parte.monto;
        if (repartido != redencion.monto || partes.isEmpty())
            FallarTransaccion("La cuenta " + NumeroSQL(redencion.cuenta.cuenta) + " ya no vale los $"
                              + redencion.monto.toString() + " redimidos");
        for (const ParteDeCortesia& parte : partes)
            Exigir(EjecutarSQL(LlamadaIngresarCortesia(parte.linea, redencion.tipo, motivo) + ","
                               + MonedaSQL(parte.monto) + "," + NumeroSQL(redencion.cliente)));
    });
}

} // namespace

qint64 MontoTecleado(const QString& texto)
{
    Currency monto;
    if (texto.isEmpty() || !Currency::parse(texto, monto))
        return 0;
    const std::int64_t unidades = monto.units();
    std::int64_t entero = unidades / Currency::kScale;
    const std::int64_t resto = std::abs(unidades % Currency::kScale) * 2;
    const std::int64_t paso = unidades < 0 ? -1 : 1;
    if (resto > Currency::kScale || (resto == Currency::kScale && entero % 2 != 0))
        entero += paso;
    return entero;
}

EleccionDeMonto ElegirMonto(const OpcionesDeMonto& opciones, qint64 tecleado, Currency totalCuenta,
                            Currency saldoPesos, qint64 saldoPuntos)
{
    EleccionDeMonto eleccion;
    const Currency cero;
    // The option's amount, the account's total at most, when it fits the balance; else its message.
    const auto probar = [&](bool seleccionada, std::optional<Currency> monto, Currency saldo, const QString& mensaje) {
        if (!seleccionada || eleccion.monto != cero)
            return;
        if (!monto || !(*monto < saldo)) {
            eleccion.mensajes << mensaje;
            return;
        }
        eleccion.monto = std::min(*monto, totalCuenta);
    };
    probar(opciones.pesos, producto(tecleado, Currency::kScale), saldoPesos, sinPesos(saldoPesos));
    probar(opciones.puntos, producto(tecleado, kPesosPorPunto), Currency::fromUnits(saldoPuntos * Currency::kScale),
           "Saldo insuficiente, su saldo es de " + QString::number(saldoPuntos) + " puntos");
    probar(opciones.agotar, totalCuenta, saldoPesos, sinPesos(saldoPesos));
    probar(opciones.porcentaje, producto(tecleado, totalCuenta.units(), 100), saldoPesos, sinPesos(saldoPesos));
    return eleccion;
}

bool EnviarRedencion(const Redencion& redencion)
{
    // Checked before the card is charged; the recording checks again.
    if (!comandaDisponible(redencion.cuenta))
        return false;
    clsLealtad lealtad;
    lealtad.cardnumber = NumeroSQL(redencion.cliente);
    lealtad.branchid = NumeroSQL(kalvo.MnConcepto) + NumeroSQL(kalvo.MnSucursal);
    lealtad.authorization.clear();
    lealtad.Description = redencion.motivo;
    lealtad.amount = Currency::fromUnits(redencion.monto.units() * 100).toShortString();
    lealtad.ticket = NumeroSQL(redencion.cuenta.folio);
    lealtad.bill = NumeroSQL(redencion.cuenta.cuenta);
    lealtad.seller = NumeroSQL(kalvo.MnIDEmpleado);
    lealtad.transactiontype = QStringLiteral("D");
    try {
        if (!lealtad.Transaccion()) {
            MostrarMensaje(kErrorTransaccion + lealtad.responsemessage, EstiloMsg::Aceptar);
            return false;
        }
    } catch (const FaltaConfiguracionLealtad& falta) {
        MostrarMensaje(kErrorTransaccion + QString::fromUtf8(falta.what()), EstiloMsg::Aceptar);
        return false;
    }
    // The service has charged the card: its balances are stored whether or
    // not the discount is recorded, and a lost discount is reported. An
    // amount no option set leaves no courtesy.
    guardarSaldos(lealtad, redencion.cliente);
    if (redencion.monto > Currency() && !registrarCortesia(redencion))
        avisarCortesiaPerdida(redencion);
    return true;
}

Currency TotalParaRedimir(const ClaveCuenta& cuenta)
{
    return Currency::fromDouble(
        NumeroDeCampo(QStringLiteral("sum(precio) as Monto"), QStringLiteral("vw_productosticket"),
                      "id_comanda = " + NumeroSQL(cuenta.folio) + " and num_cuenta= " + NumeroSQL(cuenta.cuenta)
                          + " and Control=" + NumeroSQL(cuenta.control)));
}

/*
 * Implements activation, balance query and transaction along one path. Each operation creates a
 * fresh clsWebService, checks its inputs with validacion_lealtad, builds a message with
 * mensaje_lealtad::Construir, makes one service call and reads the reply through leer into a fixed
 * number of rows. leer sets responsemessage from the reply's second value, and leerSaldo also
 * fills the owner and balances. A SoapError ends the operation with false and leaves
 * responsemessage untouched.
 */
#include "loyalty/clsLealtad.h"

#include "core/Avisos.h"
#include "loyalty/MensajeLealtad.h"
#include "loyalty/ValidacionLealtad.h"
#include "loyalty/clsWebService.h"
#include "platform/SoapClient.h"
#include "platform/clsHashLealtad.h"
#include "staff/crypto/MD5.h"

using mensaje_lealtad::Lectura;
using mensaje_lealtad::Par;

namespace {

const QString kSinEstructura = QStringLiteral("La respuesta no tiene estructura JSON.");

// Shows each message in the standard message box; true when there was none.
bool aprobada(const QStringList& fallas)
{
    for (const QString& falla : fallas)
        MostrarAviso(falla);
    return fallas.isEmpty();
}

} // namespace

clsLealtad::clsLealtad() = default;

clsLealtad::~clsLealtad() = default;

void clsLealtad::nuevoServicio()
{
    // Replaces any earlier wrapper, so each operation starts with a reconnection count of zero.
    servicio_ = std::make_unique<clsWebService>();
    servicio_->Conectar();
}

bool clsLealtad::ValidarDatosActivacion() const
{
    return aprobada(validacion_lealtad::Activacion(cardnumber, tempcard));
}

bool clsLealtad::ValidarDatosTransaccion() const
{
    return aprobada(validacion_lealtad::DeTransaccion(
        {cardnumber, branchid, amount, ticket, bill, seller, transactiontype}));
}

bool clsLealtad::Activar()
{
    nuevoServicio();
    if (!ValidarDatosActivacion()) {
        responsemessage = QStringLiteral("Validación de parámetros incorrecta.");
        return false;
    }
    const QString mensaje = mensaje_lealtad::Construir({
        {QStringLiteral("TempCard:"), tempcard},
        {QStringLiteral("CardNumber:"), cardnumber},
        {QStringLiteral("OperationType:A"), {}},
    });
    QString respuesta;
    try {
        respuesta = servicio_->Activate(mensaje);
    } catch (const SoapError&) {
        return false;
    }
    // The reply is read into three rows, and success means a first value of "1". An empty reply,
    // such as the one from a wrapper that could not connect, is out of format and sets the
    // no-structure message.
    const std::optional<QStringList> valores = leer(respuesta, 3);
    return valores && valores->at(0) == QLatin1String("1");
}

bool clsLealtad::Saldo()
{
    nuevoServicio();
    // Only the first failed card test is shown, while the other operations show every failure.
    const QStringList fallas = validacion_lealtad::Tarjeta(cardnumber);
    if (!fallas.isEmpty()) {
        MostrarAviso(fallas.first());
        return false;
    }
    // A balance query sends the same eleven keys as a transaction. Most values are empty; the type
    // B, ticket, bill and seller are fixed inside their keys.
    const QString mensaje = mensaje_lealtad::Construir({
        {QStringLiteral("CardNumber:"), cardnumber},
        {QStringLiteral("BranchID:"), {}},
        {QStringLiteral("AuthorizationCode:"), {}},
        {QStringLiteral("Description:"), {}},
        {QStringLiteral("Hash:"), {}},
        {QStringLiteral("MonetaryAmount:"), {}},
        {QStringLiteral("TransactionDate:"), {}},
        {QStringLiteral("TransactionType:B"), {}},
        {QStringLiteral("Ticket:1"), {}},
        {QStringLiteral("Bill:1"), {}},
        {QStringLiteral("IdSeller:1"), {}},
    });
    try {
        return leerSaldo(servicio_->Process(mensaje));
    } catch (const SoapError&) {
        return false;
    }
}

bool clsLealtad::Transaccion()
{
    auto digesto = std::make_unique<clsHashLealtad>();
    const QString prefijo = clsHashLealtad::Prefijo();
    // Checked before connecting, so a missing prefix sends nothing and shows no field messages.
    if (prefijo.isEmpty())
        throw FaltaConfiguracionLealtad("Falta el prefijo de lealtad: la configuración PrefijoLealtad está vacía");
    nuevoServicio();
    if (!ValidarDatosTransaccion()) {
        responsemessage = QStringLiteral("Datos inválidos");
        return false;
    }
    // The date is read from reloj once and used both in the digest and in the TransactionDate
    // pair, so the two always agree.
    fecha_ = reloj().toString(QStringLiteral("ddMMyyyy"));
    hash_ = digesto->CalcularHash(prefijo + fecha_ + cardnumber + amount);
    digesto.reset();
    const QString mensaje = mensaje_lealtad::Construir({
        {QStringLiteral("CardNumber:"), cardnumber},
        {QStringLiteral("BranchID:"), branchid},
        {QStringLiteral("AuthorizationCode:"), authorization},
        {QStringLiteral("Description:"), Description},
        {QStringLiteral("Hash:"), hash_},
        {QStringLiteral("MonetaryAmount:"), amount},
        {QStringLiteral("TransactionDate:"), fecha_},
        {QStringLiteral("TransactionType:"), transactiontype},
        {QStringLiteral("Ticket:"), ticket},
        {QStringLiteral("Bill:"), bill},
        {QStringLiteral("IdSeller:"), seller},
    });
    try {
        return leerSaldo(servicio_->Process(mensaje));
    } catch (const SoapError&) {
        return false;
    }
}

std::optional<QStringList> clsLealtad::leer(const QString& respuesta, int filas)
{
    const mensaje_lealtad::Respuesta leida = mensaje_lealtad::Leer(respuesta, filas);
    if (leida.lectura == Lectura::FueraDeFormato)
        responsemessage = kSinEstructura;
    if (leida.lectura != Lectura::Leida)
        return std::nullopt;
    // Index 1 always exists here, because Leer pads the values to filas rows and callers ask for
    // three or six.
    responsemessage = leida.valores[1];
    return leida.valores;
}

bool clsLealtad::leerSaldo(const QString& respuesta)
{
    const std::optional<QStringList> valores = leer(respuesta, 6);
    if (!valores)
        return false;
    cardownername = valores->at(2);
    pesos = valores->at(3);
    points = valores->at(4);
    // The owner and balances are stored even when the first value is not "1".
    return valores->at(0) == QLatin1String("1");
}

void clsLealtad::setCardTrack(const QString& texto)
{
    cardTrack_ = texto;
    const qsizetype guion = texto.indexOf(u'_');
    // Without "_", the card number is everything after the first character. With it, the "_" and
    // the character after it are skipped. Example: "%abc_Ñ123" gives "123".
    cardnumber = guion < 0 ? texto.mid(1) : texto.mid(guion + 2);
}

bool clsLealtad::ValidaTarjetaMD5() const
{
    const qsizetype guion = cardTrack_.indexOf(u'_');
    const QString prefijo = clsHashLealtad::Prefijo();
    if (guion < 0 || prefijo.isEmpty())
        return false;
    // Track 1 is the text between the leading character and the first "_". For "%abc_Ñ123" it is
    // "abc", which is compared with the hex MD5 of the prefix plus "123".
    return cardTrack_.mid(1, guion - 1) == MD5().DigestStrToHexStr(prefijo + cardnumber);
}

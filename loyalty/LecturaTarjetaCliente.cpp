/*
 * Turns one card text into a customer. NumeroDeTarjetaCliente checks the card's format and digest.
 * LeerTarjetaCliente then either stops there (off-line) or asks the loyalty service for the owner
 * and balances, accepting the card only when both balances parse.
 */
#include "loyalty/LecturaTarjetaCliente.h"

#include "loyalty/ValidacionLealtad.h"
#include "loyalty/clsLealtad.h"

#include <optional>

namespace {

// The second track must be exactly 15 digits once its closing underscore is removed.
constexpr qsizetype kDigitosTarjeta = 15;

struct Saldos {
    double pesos = 0;
    qint32 puntos = 0;
};

// Both balances as the service wrote them: pesos a plain decimal, points a
// whole number within 32 bits; nothing when either does not read.
std::optional<Saldos> leerSaldos(const QString& pesos, const QString& puntos)
{
    if (!validacion_lealtad::EsMonto(pesos) || !validacion_lealtad::EsNumero(puntos))
        return std::nullopt;
    bool cabe = false;
    // The digit check alone does not bound the size; "4294967296" passes EsNumero but fails toInt,
    // so it is rejected.
    const qint32 enPuntos = puntos.toInt(&cabe);
    if (!cabe)
        return std::nullopt;
    return Saldos{pesos.toDouble(), enPuntos};
}

} // namespace

QString NumeroDeTarjetaCliente(const QString& textoTarjeta)
{
    clsLealtad lealtad;
    lealtad.setCardTrack(textoTarjeta);
    QString numero = lealtad.cardnumber;
    // The number must end in '_'. Example: "123456789012345_" becomes the 15 digits
    // "123456789012345".
    if (!numero.endsWith(u'_'))
        return {};
    numero.chop(1);
    // The digest is checked last, only after the number's format holds.
    if (numero.size() != kDigitosTarjeta || !validacion_lealtad::EsNumero(numero) || !lealtad.ValidaTarjetaMD5())
        return {};
    return numero;
}

LecturaTarjetaCliente LeerTarjetaCliente(const QString& textoTarjeta, bool enLinea)
{
    using Resultado = LecturaTarjetaCliente::Resultado;
    const QString numero = NumeroDeTarjetaCliente(textoTarjeta);
    if (numero.isEmpty())
        return {};
    ClienteDeTarjeta cliente;
    // 15 digits stay below 2^53, so the key is exact as a double.
    cliente.clave = numero.toDouble();
    if (!enLinea)
        return {Resultado::Aceptada, cliente, {}};

    clsLealtad lealtad;
    lealtad.cardnumber = numero;
    const bool leido = lealtad.Saldo();
    const std::optional<Saldos> saldos = leerSaldos(lealtad.pesos, lealtad.points);
    // A failed query or an unreadable balance gives the same rejection, with the service's
    // message.
    if (!leido || !saldos)
        return {Resultado::Rechazada, {}, QStringLiteral("Error: ") + lealtad.responsemessage};
    cliente.nombre = lealtad.cardownername;
    cliente.saldoPesos = saldos->pesos;
    cliente.saldoPuntos = saldos->puntos;
    cliente.tipo = kTipoClienteTarjeta;
    return {Resultado::Aceptada, cliente, {}};
}

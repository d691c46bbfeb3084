/*
 * Plays the loyalty service against the station's requests. Cards live in a hash keyed by their
 * number and are filled by cargar or agregar. atender routes each request text to activar or
 * procesar, which split it with valores into positional values. Either one answers anything off
 * format with the fixed invalid-format reply, then applies the card rules and builds its answer
 * with respuesta, so requests and replies share the same quoted key:value shape. Balances change
 * only in procesar, and folios_ counts the redemptions applied over the object's life.
 */
#include "platform/TarjetasLealtadDePrueba.h"

#include "platform/Currency.h"
#include "platform/clsHashLealtad.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// Written in the same shape respuesta builds, so it reads like any other rejection.
const QString kFormatoInvalido = QStringLiteral(R"({"Result:0","Message:Formato invalido"})");

QString respuesta(const QStringList& pares)
{
    // Example: the pairs "Result:1" and "Owner:Ana" give {"Result:1","Owner:Ana"}; nothing inside
    // a pair is escaped, so a quote in a value passes through as it is.
    return "{\"" + pares.join(QStringLiteral("\",\"")) + "\"}";
}

QString rechazo(const QString& aviso)
{
    return respuesta({QStringLiteral("Result:0"), "Message:" + aviso});
}

// Only ASCII digits count, and an empty text never matches. A negative largo skips the length
// check, so digitos("0042") holds and digitos("0042", 3) does not.
bool digitos(const QString& texto, qsizetype largo = -1)
{
    static const QRegularExpression soloDigitos(QStringLiteral("^[0-9]+$"));
    return soloDigitos.match(texto).hasMatch() && (largo < 0 || texto.size() == largo);
}

// The values of a request whose pairs are exactly `claves`, in order; a
// key that ends without a colon is a fixed pair, the whole text of its piece.
std::optional<QStringList> valores(const QString& mensaje, const QStringList& claves)
{
    // The size check keeps out the three-character text {"}, which both starts with {" and ends
    // with "}.
    if (!mensaje.startsWith(QLatin1String("{\"")) || !mensaje.endsWith(QLatin1String("\"}")) || mensaje.size() < 4)
        return std::nullopt;
    // Splitting on "," means a value that itself holds "," yields an extra piece, which the count
    // check below rejects.
    const QStringList piezas = mensaje.mid(2, mensaje.size() - 4).split(QStringLiteral("\",\""));
    if (piezas.size() != claves.size())
        return std::nullopt;
    QStringList leidos;
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        const QString& clave = claves[i];
        // Example: with keys TempCard:, CardNumber: and OperationType:A, the text
        // {"TempCard:1234567","CardNumber:123456789012345","OperationType:A"} gives 1234567,
        // 123456789012345 and an empty value, so each value sits at its key's index.
        if (!clave.endsWith(u':')) {
            if (piezas[i] != clave)
                return std::nullopt;
            leidos << QString();
        } else if (piezas[i].startsWith(clave)) {
            leidos << piezas[i].mid(clave.size());
        } else {
            return std::nullopt;
        }
    }
    return leidos;
}

} // namespace

TarjetasLealtadDePrueba::TarjetasLealtadDePrueba(QString llave, QString prefijo)
    : llave_(std::move(llave)), prefijo_(std::move(prefijo))
{
}

qint64 TarjetasLealtadDePrueba::leerPesos(const QString& texto)
{
    // Unsigned, with at most twelve whole digits; the fifth decimal rounds the fourth.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,12}(?:\\.[0-9]+)?$"));
    Currency pesos;
    // -1 is the only failure value, so callers test for a negative result. The pattern is checked
    // first, so Currency::parse sees only plain unsigned decimals.
    return forma.match(texto).hasMatch() && Currency::parse(texto, pesos) ? pesos.units() : -1;
}

QString TarjetasLealtadDePrueba::escribirPesos(qint64 diezmilesimos)
{
    return Currency::fromUnits(diezmilesimos).toShortString();
}

// Cards are added line by line, so when a bad line stops the load, the cards of earlier lines stay
// in the table. A number seen again replaces the earlier card. Line numbers in problema count
// blank and comment lines too.
bool TarjetasLealtadDePrueba::cargar(const QString& archivo, QString& problema)
{
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly)) {
        problema = "No se puede leer " + archivo;
        return false;
    }
    int numeroLinea = 0;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        ++numeroLinea;
        // Text after '#' is dropped, and trimming removes a '\r' left by splitting on '\n'.
        const QString linea = QString::fromUtf8(bytes).section(u'#', 0, 0).trimmed();
        if (linea.isEmpty())
            continue;
        const QStringList campos = linea.split(u'|');
        bool puntosLeidos = false;
        // Missing fields read as empty through value(), so a short line fails the check below
        // instead of reading past the list. Points may be negative and the owner may be empty.
        const qint64 puntos = campos.value(3).trimmed().toLongLong(&puntosLeidos);
        const qint64 pesos = leerPesos(campos.value(2).trimmed());
        if (campos.size() != 4 || !digitos(campos[0].trimmed(), 15) || pesos < 0 || !puntosLeidos) {
            problema = archivo + ", línea " + QString::number(numeroLinea) + ": se espera número|dueño|pesos|puntos";
            return false;
        }
        agregar({campos[0].trimmed(), campos[1].trimmed(), pesos, puntos, {}});
    }
    return true;
}

void TarjetasLealtadDePrueba::agregar(const Tarjeta& tarjeta)
{
    // insert replaces any card with the same number, including its activation folio and balances.
    tarjetas_.insert(tarjeta.numero, tarjeta);
}

const TarjetasLealtadDePrueba::Tarjeta* TarjetasLealtadDePrueba::tarjeta(const QString& numero) const
{
    // The pointer goes into the hash and holds only until the table changes, since an insertion
    // can rehash it.
    const auto encontrada = tarjetas_.constFind(numero);
    return encontrada == tarjetas_.cend() ? nullptr : &*encontrada;
}

QString TarjetasLealtadDePrueba::atender(const QString& operacion, const QString& mensaje)
{
    // Operation names are compared exactly, case included; any other name gets the invalid-format
    // reply.
    if (operacion == QLatin1String("Activate"))
        return activar(mensaje);
    if (operacion == QLatin1String("Process"))
        return procesar(mensaje);
    return kFormatoInvalido;
}

QString TarjetasLealtadDePrueba::activar(const QString& mensaje)
{
    const auto leidos = valores(mensaje, {QStringLiteral("TempCard:"), QStringLiteral("CardNumber:"),
                                          QStringLiteral("OperationType:A")});
    // TempCard must be seven characters of any kind, while the card number must be fifteen digits.
    if (!leidos || (*leidos)[0].size() != 7 || !digitos((*leidos)[1], 15))
        return kFormatoInvalido;
    const auto encontrada = tarjetas_.find((*leidos)[1]);
    if (encontrada == tarjetas_.end())
        return rechazo(QStringLiteral("Tarjeta no registrada"));
    // A card activates once. Its stored temporary folio marks it, and the request's folio is not
    // compared with the stored one.
    if (!encontrada->temporal.isEmpty())
        return rechazo(QStringLiteral("Tarjeta ya activada"));
    encontrada->temporal = (*leidos)[0];
    return respuesta({QStringLiteral("Result:1"), QStringLiteral("Message:Tarjeta activada"),
                      "Owner:" + encontrada->dueno});
}

QString TarjetasLealtadDePrueba::procesar(const QString& mensaje)
{
    const auto leidos = valores(mensaje, {QStringLiteral("CardNumber:"), QStringLiteral("BranchID:"),
                                          QStringLiteral("AuthorizationCode:"), QStringLiteral("Description:"),
                                          QStringLiteral("Hash:"), QStringLiteral("MonetaryAmount:"),
                                          QStringLiteral("TransactionDate:"), QStringLiteral("TransactionType:"),
                                          QStringLiteral("Ticket:"), QStringLiteral("Bill:"),
                                          QStringLiteral("IdSeller:")});
    if (!leidos)
        return kFormatoInvalido;
    const QStringList& v = *leidos;
    const QString& numero = v[0];
    const QString& hash = v[4];
    const QString& monto = v[5];
    const QString& fecha = v[6];
    const QString& tipo = v[7];
    if (!digitos(numero, 15))
        return kFormatoInvalido;

    if (tipo == QLatin1String("B")) {
        // A balance query carries nothing in BranchID through TransactionDate (values 1 to 6) and
        // the literal 1 in Ticket, Bill and IdSeller; any other mix is an invalid format. It is
        // answered without a signature check and changes neither the card nor the folio count.
        const bool consulta = v.mid(1, 6).join(QString()).isEmpty() && v[8] == QLatin1String("1")
                              && v[9] == QLatin1String("1") && v[10] == QLatin1String("1");
        if (!consulta)
            return kFormatoInvalido;
        const Tarjeta* encontrada = tarjeta(numero);
        return encontrada ? saldo(*encontrada, QStringLiteral("Consulta exitosa"))
                          : rechazo(QStringLiteral("Tarjeta no registrada"));
    }

    // An unreadable amount stays -1, so the form check fails. Otherwise, adding 50 before dividing
    // by 100 rounds halves up: 12350 becomes 124 and 12349 becomes 123.
    const qint64 diezmilesimos = leerPesos(monto) < 0 ? -1 : (leerPesos(monto) + 50) / 100;
    const bool formaValida = !v[1].isEmpty() && diezmilesimos >= 0 && digitos(fecha, 8)
                             && QDate::fromString(fecha, QStringLiteral("ddMMyyyy")).isValid() && !tipo.isEmpty()
                             && digitos(v[8]) && digitos(v[9]) && digitos(v[10]);
    if (!formaValida)
        return kFormatoInvalido;
    // The emptiness tests come first because clsHashLealtad throws on an empty key; here a missing
    // key becomes a rejection. The signature is checked before the card is looked up, so an
    // unknown card with a bad hash reads "Firma invalida". The digest covers the prefix, date,
    // number and amount texts exactly as sent, so "500" and "500.00" sign differently.
    if (llave_.isEmpty() || prefijo_.isEmpty()
        || hash != clsHashLealtad(llave_).CalcularHash(prefijo_ + fecha + numero + monto))
        return rechazo(QStringLiteral("Firma invalida"));
    const auto encontrada = tarjetas_.find(numero);
    if (encontrada == tarjetas_.end())
        return rechazo(QStringLiteral("Tarjeta no registrada"));
    // Only type D redeems; other non-empty types reach this point signed and registered but are
    // refused.
    if (tipo != QLatin1String("D"))
        return rechazo(QStringLiteral("Tipo de transaccion no valido"));
    // The amount may equal the balance, leaving zero; it can never take the balance below zero.
    if (diezmilesimos > encontrada->diezmilesimos)
        return rechazo(QStringLiteral("Saldo insuficiente"));
    encontrada->diezmilesimos -= diezmilesimos;
    // The counter rises only on an applied redemption, so the reply's Folio numbers redemptions
    // across all cards.
    ++folios_;
    return saldo(*encontrada, QStringLiteral("Transaccion aplicada"));
}

QString TarjetasLealtadDePrueba::saldo(const Tarjeta& tarjeta, const QString& aviso) const
{
    // Folio reports the current count, so a query after two redemptions shows 2 without raising
    // it.
    return respuesta({QStringLiteral("Result:1"), "Message:" + aviso, "Owner:" + tarjeta.dueno,
                      "Pesos:" + escribirPesos(tarjeta.diezmilesimos), "Points:" + QString::number(tarjeta.puntos),
                      "Folio:" + QString::number(folios_)});
}

/*
 * Turns the loyalty fields into lists of messages. Each check lists its tests, and fallas keeps
 * the message of every test that fails, in the listed order, so a caller sees all failures
 * together rather than only the first.
 */
#include "loyalty/ValidacionLealtad.h"

#include <QRegularExpression>

namespace {

struct Prueba {
    bool falla;
    const char* mensaje;
};

// Every condition is already evaluated when the list is built, and nothing stops at the first
// failure.
QStringList fallas(std::initializer_list<Prueba> pruebas)
{
    QStringList mensajes;
    for (const Prueba& prueba : pruebas)
        if (prueba.falla)
            mensajes << QString::fromUtf8(prueba.mensaje);
    return mensajes;
}

} // namespace

bool validacion_lealtad::EsNumero(const QString& texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto).hasMatch();
}

bool validacion_lealtad::EsMonto(const QString& texto)
{
    static const QRegularExpression monto(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return monto.match(texto).hasMatch();
}

QStringList validacion_lealtad::Tarjeta(const QString& cardnumber)
{
    // Both tests run: "12a" yields both messages. An empty text also fails both, because EsNumero
    // needs at least one digit.
    return fallas({
        {!EsNumero(cardnumber), "Completar Tarjeta Permanente, Solo números"},
        {cardnumber.size() != 15, "Tarjeta Permanente debe ser a 15 dígitos"},
    });
}

QStringList validacion_lealtad::Activacion(const QString& cardnumber, const QString& tempcard)
{
    // The card's messages come first. An empty temporary card also fails the length test, so it
    // gives two messages.
    return Tarjeta(cardnumber) + fallas({
        {tempcard.isEmpty(), "Completar Tarjeta Temporal"},
        {tempcard.size() != 7, "Tarjeta temporal debe ser a 7 dígitos"},
    });
}

// An empty amount fails the amount test; it has no message of its own.
QStringList validacion_lealtad::DeTransaccion(const Transaccion& datos)
{
    return Tarjeta(datos.cardnumber) + fallas({
        {datos.branchid.isEmpty(), "Completar Sucursal"},
        {!EsMonto(datos.amount), "Completar Monto, Solo números"},
        {!EsNumero(datos.ticket), "Completar Ticket, Solo números"},
        {!EsNumero(datos.bill), "Completar Cuenta, Solo números"},
        {!EsNumero(datos.seller), "Completar Vendedor, Solo números"},
        {datos.transactiontype.isEmpty(), "Completar Tipo de transacción"},
    });
}

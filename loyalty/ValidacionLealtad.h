#pragma once

#include <QString>
#include <QStringList>

// The loyalty client's field checks: the messages of the failed tests, in
// the order of the tests; a check passes when it gives none.
namespace validacion_lealtad {

// One or more digits.
bool EsNumero(const QString& texto);
// Digits, optionally a point followed by digits ("1851.75").
bool EsMonto(const QString& texto);

// The permanent card number: numeric, then 15 characters.
QStringList Tarjeta(const QString& cardnumber);

QStringList Activacion(const QString& cardnumber, const QString& tempcard);

struct Transaccion {
    QString cardnumber;
    QString branchid;
    QString amount;
    QString ticket;
    QString bill;
    QString seller;
    QString transactiontype;
};
QStringList DeTransaccion(const Transaccion& datos);

} // namespace validacion_lealtad

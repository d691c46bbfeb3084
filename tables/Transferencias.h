#pragma once

// Where an order sits and who owns it: moving it to another table number or
// type, giving it to another waiter, joining several orders into one.

#include "tables/Comandas.h"
#include "tables/ListaDeComandas.h"

#include <QList>
#include <QString>

// What became of a move, a waiter transfer or a join.
struct Transferencia {
    bool hecha = false;
    // Refused: an order that another employee holds open, or that is no longer open.
    std::optional<TomaDeComanda> rechazo;
};

// Moves the order to table `mesa` as an order of type `tipo` and audits the
// move, in one transaction, only while the order is open and free or
// `empleado`'s own: a refusal or a failure (reported) moves nothing.
Transferencia MoverComanda(const ClaveCuenta& clave, qint16 mesa, char tipo, qint16 empleado);

// Gives the order to the waiter `mesero` and audits it, under the same rule
// as a move.
Transferencia DarComandaA(const ClaveCuenta& clave, qint16 mesero, qint16 empleado);

// Joins the orders `fuentes` into `destino`, which takes the table number
// `mesa`: each source is closed on the server's clock, its accounts that the
// target lacks are copied to it with their own paid flag, its lines and
// payments move to the target under their account numbers and its accounts
// are emptied and marked paid. When any source account was unpaid every
// account of the target becomes unpaid; then every account of the target is
// totalled. All in one transaction, where the target and each source change
// only while they are open and free or `empleado`'s own: a failure
// (reported) or a refusal leaves every order as it was.
Transferencia UnirComandas(const MesaAbierta& destino, const QList<MesaAbierta>& fuentes, qint16 mesa, qint16 empleado);

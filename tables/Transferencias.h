#pragma once

// Where an order sits and who owns it: moving it to another table number or
// type, giving it to another waiter, joining several orders into one.

#include "tables/Comandas.h"
#include "tables/ListaDeComandas.h"

#include <QList>
#include <QString>

// Moves the order to table `mesa` as an order of type `tipo` and audits the
// move; false when the update failed (reported).
bool MoverComanda(qint32 folio, qint16 control, qint16 mesa, char tipo);

// Gives the order to the waiter `mesero`; the move is audited once the update
// has succeeded. False when it failed (reported).
bool DarComandaA(qint32 folio, qint16 control, qint16 mesero);

// What became of a join.
struct UnionDeMesas {
    bool hecha = false;
    // Refused: a chosen order that another employee holds open, or that is no longer open.
    std::optional<TomaDeComanda> rechazo;
};

// Joins the orders `fuentes` into `destino`, which takes the table number
// `mesa`: each source is closed on the server's clock, its accounts that the
// target lacks are copied to it with their own paid flag, its lines and
// payments move to the target under their account numbers and its accounts
// are emptied and marked paid. When any source account was unpaid every
// account of the target becomes unpaid; then every account of the target is
// totalled. All in one transaction, where the target and each source change
// only while they are open and free or `empleado`'s own: a failure
// (reported) or a refusal leaves every order as it was.
UnionDeMesas UnirComandas(const MesaAbierta& destino, const QList<MesaAbierta>& fuentes, qint16 mesa, qint16 empleado);

#include "core/Transaccion.h"

#include "core/BaseDatos.h"

Transaccion::Transaccion()
{
    MoConexion().beginTrans();
}

Transaccion::~Transaccion()
{
    if (terminada_)
        return;
    try {
        MoConexion().rollbackTrans();
    } catch (const db::DbError&) {
        // The connection is gone, and the transaction with it.
    }
}

void Transaccion::Confirmar()
{
    // A commit that fails leaves the transaction open: the destructor rolls it back.
    MoConexion().commitTrans();
    terminada_ = true;
}

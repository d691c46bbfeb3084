#pragma once

#include "core/Avisos.h"

// A transaction on MoConexion that ends on every path: begun when made,
// committed by Confirmar(), rolled back when left unconfirmed (a failure,
// an early return). Begin and commit failures reach the caller as db::DbError.
// Failures reported while it is open show once it has ended.
class Transaccion {
public:
    Transaccion();
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void Confirmar();

private:
    AvisosRetenidos avisos_;  // released after the rollback
    bool terminada_ = false;
};

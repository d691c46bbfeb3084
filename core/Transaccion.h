#pragma once

#include "core/Avisos.h"

#include <QString>

#include <functional>

// A transaction on MoConexion that ends on every path: begun when made,
// committed by Confirmar(), rolled back when left unconfirmed (a failure,
// an early return). Begin and commit failures reach the caller as db::DbError.
// Failures reported while it is open show once it has ended. A rollback
// writes kTransaccionDeshecha to the daily log, after the statements it undid.
inline const QString kTransaccionDeshecha =
    QStringLiteral("Transacción deshecha: las instrucciones anteriores no quedaron en la base de datos");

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

// Runs `pasos` in one transaction and commits: true when every step was
// made. A step fails by throwing db::DbError (reported here), by Exigir
// (a statement routine that reported its failure itself) or by
// FallarTransaccion (its message told here); then nothing is kept, and the
// failure is told once, after the rollback.
bool EnTransaccion(const std::function<void()>& pasos);
// Inside EnTransaccion: a statement routine's result; false ends the transaction.
void Exigir(bool hecho);
// Inside EnTransaccion: ends it with a failure nothing has told yet.
[[noreturn]] void FallarTransaccion(const QString& mensaje);

#pragma once

// A clock for the link's waits that moves a fixed step at every reading, so a
// wait of seconds runs through in a few loops of real time.

#include "core/Espera.h"

class RelojDePrueba {
public:
    RelojDePrueba(qint64 inicioMs, qint64 pasoMs) : ahora_(inicioMs)
    {
        anterior_ = espera::setReloj([this, pasoMs] {
            const qint64 leido = ahora_;
            ahora_ += pasoMs;
            return leido;
        });
    }
    ~RelojDePrueba() { espera::setReloj(anterior_); }
    RelojDePrueba(const RelojDePrueba&) = delete;
    RelojDePrueba& operator=(const RelojDePrueba&) = delete;

    qint64 ahora() const { return ahora_; }

private:
    qint64 ahora_;
    espera::Reloj anterior_;
};

#pragma once

#include "platform/Apagado.h"

#include <QList>

// Records every request and acts on nothing: no test restarts or shuts down
// the computer.
class ApagadoDePrueba : public Apagado {
public:
    void solicitar(Accion accion) override { solicitudes << accion; }

    QList<Accion> solicitudes;
};

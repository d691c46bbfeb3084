#pragma once

#include "platform/Procesos.h"

#include <QStringList>

// Gives the list it is told (none: the list cannot be taken) and records
// every program it is asked to start, starting none.
class ProcesosDePrueba : public Procesos {
public:
    std::optional<QList<Entrada>> enEjecucion() override
    {
        ++consultas;
        return lista;
    }
    void iniciar(const QString& carpeta, const QString& programa) override { iniciados << carpeta + '/' + programa; }

    std::optional<QList<Entrada>> lista = QList<Entrada>{};
    int consultas = 0;
    QStringList iniciados;
};

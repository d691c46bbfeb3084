#pragma once

// The open-tables screen as the screens that return to it see it: it notes
// what was asked of it, in order. Showing it may load it (MbMesasAbiertasCargada).

#include "core/Kalvo_Term_Globales.h"
#include "core/PantallaMesasAbiertas.h"

#include <QStringList>

#include <functional>

class MesasAbiertasDePrueba : public PantallaMesasAbiertas {
public:
    void mostrar() override
    {
        pedidos << "mostrar";
        kalvo.MbMesasAbiertasCargada = kalvo.MbMesasAbiertasCargada || cargaAlMostrarse;
    }
    void DatosEmpleado() override { pedidos << "DatosEmpleado"; }
    void Llenar_Spread() override
    {
        pedidos << "Llenar_Spread";
        alLlenar();
    }

    bool cargaAlMostrarse = false;
    std::function<void()> alLlenar = [] {};
    QStringList pedidos;
};

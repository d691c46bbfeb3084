#pragma once

// The customer screen as the order screen sees it: it notes the customer it
// was opened on and answers the one chosen.

#include "core/PantallaClientes.h"

#include <functional>

class ClientesDePrueba : public PantallaClientes {
public:
    void limpiar() override { presentado = 0; }
    void setCveCliente(double cliente) override { presentado = cliente; }
    double getCveCliente() const override { return elegido; }
    void mostrarModal() override { alMostrarse(); }

    double elegido = 0;
    double presentado = -1;  // the customer the screen was opened on; -1: not opened
    std::function<void()> alMostrarse = [] {};
};

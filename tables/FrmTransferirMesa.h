#pragma once

// "Transferir de Mesa": a table number on a keypad and an order type. Opened
// modally by the transfer chooser, it moves the open-tables screen's order to
// that number and type; opened by the join screen (UnirMesas), it joins the
// orders selected there into the first of them, which takes that number.
// Either way it then hides, closes the chooser and shows the open tables.

#include "core/ctlComCliente.h"
#include "tables/CierreDeTransferencia.h"
#include "tables/TecladoDeMesa.h"

#include <optional>

class FrmTransferirMesa : public TecladoDeMesa, public CierreDeTransferencia {
    Q_OBJECT

public:
    FrmTransferirMesa();

    // The table number asked for: -1 when the box was empty and after
    // "Cancelar", -2 when an unload from code was refused.
    qint16 MnMesa = 0;
    bool Cancelado() const { return cancelado_; }
    // False moves the open-tables screen's order; true joins the join screen's.
    void UnirMesas(bool unir) { unirMesas_ = unir; }

    ::ctlComCliente* ctlComCliente;  // a terminal link that the dialog never calls

protected:
    bool onQueryUnload(UnloadMode mode) override;
    void cmdAceptar_Click() override;
    void cmdCancelar_Click() override;

private:
    void mover(char tipo, const std::optional<QString>& ocupante);
    void unir(const std::optional<QString>& ocupante);
    void cerrar();

    bool cancelado_ = false;
    bool unirMesas_ = false;
};

#pragma once

// "Mesa Nueva": the modal dialog that opens a new order. The waiter types a
// table number and chooses the kind of order; "Aceptar" refuses a dining-room
// table already open, asks a dining-room table for its guests, numbers the
// others, opens the order (Abrir_Mesa, in one transaction with a second look
// at the table, so two terminals never open one table), hands it to the
// order screen, shows that screen and unloads the dialog. "Cancelar" only hides it: the caller
// unloads it.

#include "tables/TecladoDeMesa.h"

class frmMesaNueva : public TecladoDeMesa {
    Q_OBJECT

public:
    frmMesaNueva();

    // Results, readable after the dialog has unloaded; a new dialog keeps
    // them until its "Aceptar" or "Cancelar" sets them.
    // The table number typed or given to the order; -1 after "Cancelar".
    static inline qint16 MnMesa = 0;
    static bool Cancelado() { return cancelado_; }

protected:
    bool onQueryUnload(UnloadMode mode) override;
    void onUnload() override;
    void cmdAceptar_Click() override;
    void cmdCancelar_Click() override;

private:
    void rechazarOcupada(const QString& ocupante);

    static inline bool cancelado_ = false;
};

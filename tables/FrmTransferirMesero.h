#pragma once

// "TRANSFERIR DE MESERO ": the full-screen dialog that gives the open-tables
// screen's order to another waiter, chosen from Vw_EmpleadosDisponibles.
// "Aceptar" writes the waiter touched into the order and audits it; both
// buttons hide the dialog, which its caller (the transfer chooser) unloads.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "staff/ListaEmpleados.h"
#include "tables/CierreDeTransferencia.h"

#include <QDialog>
#include <QPushButton>

class FrmTransferirMesero : public Form<QDialog>, public ListaEmpleados, public CierreDeTransferencia {
    Q_OBJECT

public:
    FrmTransferirMesero();

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    bool onQueryUnload(UnloadMode mode) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdAceptar_Click();
};

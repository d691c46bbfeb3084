#pragma once

// The waiter picker: the employees of Vw_EmpleadosDisponibles, read at its
// first load only; "Aceptar" opens the sales of the touched one over it,
// "Cancelar" goes back to the open tables as they were left. Never
// unloaded: the utilities menu shows it again with its first rows. An
// unload asked by code is refused once (and bSalirSistema set).

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "staff/ListaEmpleados.h"
#include "tables/CierreDeTransferencia.h"

#include <QPushButton>
#include <QWidget>

class FrmElegirMesero : public Form<QWidget>, public ListaEmpleados, public CierreDeTransferencia {
    Q_OBJECT

public:
    FrmElegirMesero();

    // Shows the picker full size without waiting.
    void mostrar();

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    bool onQueryUnload(UnloadMode mode) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

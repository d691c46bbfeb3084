#pragma once

// "REABRIR MESA": the orders of the work date that were closed; "Aceptar"
// reopens the one on the touched row, which then shows again among the open
// tables. Shown without waiting from the utilities menu, which checks the
// permission (29); each way out unloads it. Escape, and Enter while no other
// button has the focus, act as "Utilerias".

#include "core/Form.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmReabrirMesa : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmReabrirMesa();

    // Lists the closed orders again (Vw_MesasCerradas): folio, control and table first.
    void Llenar_Spread();

    QPushButton* cmdAceptar;
    QPushButton* cmdListaMesas;
    QPushButton* cmdCancelar;  // "Utilerias"
    QPushButton* cmdSalir;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();
    void cmdAceptar_Click();
    void cmdArriba_Click();
    void CmdAbajo_Click();
};

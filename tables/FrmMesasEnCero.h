#pragma once

// "CERRAR CUENTA": the open orders without a live line of their own (nothing
// ordered, or every line cancelled), of every waiter; "Cerrar" closes the one
// on the touched row at once, leaving its closing date empty, unless a live
// line has come meanwhile. The utilities menu's
// button for it is never shown; it checks no permission itself. Enter while
// no other button has the focus acts as "Cerrar".

#include "core/Form.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmMesasEnCero : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmMesasEnCero();

    // Lists the open orders without a live line again: folio, table, waiter,
    // opening time and control.
    void Llenar_Spread();

    QPushButton* CmdCerrar;
    QPushButton* CmdCancelar;  // "Utilerias"
    QPushButton* cmdLista;
    QPushButton* cmdSalir;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();
    void CmdCerrar_Click();
    void cmdArriba_Click();
    void CmdAbajo_Click();
};

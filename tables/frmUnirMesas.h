#pragma once

// "SELECCIONAR MESA", the join screen that the utilities menu's "Unir mesas"
// shows: the open orders the employee may see, several of them selected by
// touch. "Aceptar" hands the selection to the table dialog (FrmTransferirMesa),
// which joins into the first selected order the others, with the first's
// table number proposed. "Cancelar" and "Utilierias" go back to the menu.
// The screen stays loaded behind the open tables after a join, and reads its
// list again each time it is shown.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"
#include "tables/ListaDeComandas.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

class frmUnirMesas : public Form<QWidget> {
    Q_OBJECT

public:
    frmUnirMesas();

    // Shows the screen, and activates it also when it was left visible behind another.
    void mostrar();
    // Refills the list, with nothing selected.
    void Llenar_Spread();
    // The selected orders, in the order they were selected.
    QList<MesaAbierta> mesasElegidas() const;

    QLabel* lblTitulo;
    Grid* sprMesas;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraBotones;
    QPushButton* cmdCancelar;
    QPushButton* cmdAceptar;
    QPushButton* cmdUtilierias;
    RelojInactividad* UsrInactivo;

protected:
    void onActivate() override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdAceptar_Click();
    void cmdAbajo_Click();
    void cmdArriba_Click();
    void aFunciones();
    void acomodarColumnas();

    int altoRenglon_ = 0;  // twips; set by the first fill
};

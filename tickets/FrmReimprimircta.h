#pragma once

// "REIMPRIMIR CUENTA": the accounts of the work date's orders (every one
// with permission 42, else the employee's own); "Imprimir" prints the
// chosen one as a bill again, without payments and without counting it, and
// goes back to the utilities menu. Shown without waiting from the menu,
// which checks the permission (44); each way out unloads it.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/CtlSpooler.h"
#include "platform/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class FrmReimprimircta : public Form<QWidget> {
    Q_OBJECT

public:
    FrmReimprimircta();

    // Shows the screen full size without waiting.
    void mostrar();

    // Lists the accounts again (Vw_ReimprimirCta); the first row is the chosen one.
    void Llenar_Spread();

    QLabel* lblTitulo;
    Grid* sprMesas;
    QWidget* FraScroll;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraBotones;
    QPushButton* CmdAceptar;   // "Imprimir"
    QPushButton* CmdCancelar;  // "Utilerias"
    QPushButton* cmdSalir;
    RelojInactividad* UsrInactivo;
    CtlSpooler CtlSpooler1;  // the print queue of its bills

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each column as wide as its header and its widest cell, the waiter's
    // name taking what they leave of the list's view, clear of its vertical
    // scroll bar; the total shown as money.
    void acomodarColumnas();
    void CmdAceptar_Click();
};

#pragma once

// "Transferir Mesa": the small chooser that the open-tables screen's
// "Transferir" opens modally for the order on its touched row. "Mesa" moves
// the order to another table number or type (FrmTransferirMesa), "Vendedor"
// gives it to another waiter (FrmTransferirMesero); each dialog is shown
// modally, then the chooser closes and refreshes the open tables, or signs
// the user out when the dialog was unloaded from code while open.

#include "core/Form.h"
#include "core/RelojInactividad.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class CierreDeTransferencia;

class frmTransferir : public Form<QDialog> {
    Q_OBJECT

public:
    frmTransferir();

    QLabel* lblTitulo;
    QWidget* FraBotones;
    QPushButton* CmdMesa;
    QPushButton* CmdMesero;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactividad;

private:
    void CmdMesa_Click();
    void CmdMesero_Click();
    // Shows the dialog modally, unloads it and the chooser, then signs out or refreshes the open tables.
    void transferirCon(QDialog* dialogo, CierreDeTransferencia& cierre);
};

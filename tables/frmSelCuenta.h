#pragma once

// "Seleccionar cuenta": the accounts of one order as numbered buttons and,
// under them, the products of the account last pressed. "Ver Cuenta" opens
// that account on the order screen and unloads the chooser, its only way
// out; "Unir cuentas" (permission 62) merges the next account pressed into
// the one on view. Set Control, then Comanda, then show it: full screen,
// modally from the open tables, without waiting from the order screen.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class frmSelCuenta : public Form<QDialog> {
    Q_OBJECT

public:
    frmSelCuenta();

    void Comanda(qint32 comanda);
    void Control(qint32 control);  // kept as a 16-bit number

    // Shows the chooser without waiting.
    void mostrar();
    // Shows it modally: QDialog::Accepted once "Ver Cuenta" has opened an account.
    int mostrarModal();

    QLabel* lblTitulo;
    Grid* sprCuentas;  // every cell a button captioned with an account number, or empty
    Grid* sprDatos;    // the products of the account on view
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QPushButton* cmdArriba2;
    QPushButton* cmdAbajo2;
    QWidget* FraBotones;
    QPushButton* cmdVer;
    QPushButton* cmdUnir;
    QLabel* lblSel;  // shown while a merge waits for its second account
    RelojInactividad* UsrInactivo;

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the account buttons out as many a row as fit, in the order the accounts come.
    void llenarCuentas();
    void sprCuentas_ButtonClicked(int col, int row);
    void mostrarCuenta(qint16 cuenta);
    void anchoDeProductos();
    void unir(qint16 b, int col, int row);
    void cmdUnir_Click();
    void cmdVer_Click();
    void cmdArriba_Click();
    void CmdAbajo_Click();
    void cmdArriba2_Click();
    void cmdAbajo2_Click();

    qint32 MnComanda = 0;
    qint16 MnControl = 0;
    qint16 MnCuentaActual = 1;  // the account on view, which "Ver Cuenta" opens
    qint16 MnCuentaUnir = 0;    // the account a pending merge keeps; 0 for none
};

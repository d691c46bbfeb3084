#pragma once

// "Dividir cuenta": moves chosen lines of one account into a new account of
// the order. The left grid lists the account's live lines (a package by its
// own line, which takes its articles along); ">" and "<" move the selected
// rows between the grids; "Aceptar" makes the split, whole or not at all, and
// unloads the dialog (refused, or failed, it changes nothing, says why and
// stays); "Cancelar" unloads it writing nothing. Call
// Llenar_Cuenta, then show it modally; the caller reloads the order after.

#include "core/ClaveCuenta.h"
#include "core/Form.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QPushButton>

class FrmDividir : public Form<QDialog> {
    Q_OBJECT

public:
    FrmDividir();

    // The order and the account to split: lists the account's lines.
    void Llenar_Cuenta(const ClaveCuenta& clave);

    // Columns of both grids: the line's folio, its name on the bill, its
    // package line's folio (NULL outside packages) and whether it is a package.
    Grid* sprCuenta;   // the lines that stay
    Grid* sprCuenta1;  // the lines that go to the new account
    QPushButton* cmdAgregar;
    QPushButton* cmdQuitar;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QPushButton* cmdArriba1;
    QPushButton* CmdAbajo1;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    void cmdAceptar_Click();

    qint32 MnComanda = 0;
    qint16 MnControl = 0;
};

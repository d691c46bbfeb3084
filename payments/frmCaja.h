#pragma once

// The cashier screen for one account of an order. Its three numbers are set
// one by one; the account loads once all three are set (not 0). "Cancelar"
// (also Esc) and the close box leave it with nothing written.

#include "core/Form.h"
#include "platform/Currency.h"

#include <QDialog>
#include <QPushButton>
#include <QWidget>

class frmCaja : public Form<QDialog> {
    Q_OBJECT

public:
    explicit frmCaja(QWidget* parent = nullptr);

    // Write-only properties: each stores its number and loads the account
    // when all three are set (none is 0). Loading failures (already
    // reported) are thrown to the caller as db::DbError.
    void Numero_Comanda(qint32 comanda);
    void Numero_Control(qint16 control);
    void Numero_Cuenta(qint16 cuenta);

    // Amount due of the account: its total rounded; 0 without a Cuenta row.
    Currency nMonto;

    QWidget* frmBotonesAcciones;
    QPushButton* cmdCancelar;

private:
    void CargarSiCompleta();
    void CargarCuenta();

    qint32 comanda_ = 0;
    qint16 control_ = 0;
    qint16 cuenta_ = 0;

public:
    // Shows the invoice screen for this account modally (frmCajaFactura.cpp);
    // nothing on the screen calls it.
    void AbrirFactura();
};

#pragma once

// The customer-card dialog: a small modal box that waits for a customer's
// loyalty card and hands back the customer the card stands for. Its card
// reading and the customer it records come later; for now it offers its
// prompt and its buttons, and "Cancelar" leaves no customer.

#include "core/Form.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class FrmValidaCliente : public Form<QDialog> {
    Q_OBJECT

public:
    explicit FrmValidaCliente(QWidget* parent = nullptr);

    // The customer key: the card number as a number; 0 for none.
    double getCliente() const { return MdCliente; }

    QLabel* txtMensaje;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    double MdCliente = 0;
};

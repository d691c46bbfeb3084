#pragma once

#include "core/Form.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>

// The supervisor login of card administration, shown over the access screen
// when some employees have no card. Create it with new and show it with
// exec(); it unloads itself. A user whose work group holds permission 27,
// with the right key, gets the list of employees without a card; nobody is
// signed in by it.
class FrmLogin : public Form<QDialog> {
    Q_OBJECT

public:
    explicit FrmLogin(QWidget* parent = nullptr);

    QLabel* lblAviso;
    QLabel* lblUsuario;
    TextBox* txtUsuario;
    QLabel* lblContraseña;
    TextBox* txtContraseña;  // shows "*" for every character
    QList<QPushButton*> cmdTeclado;  // 0 the user, 1 the key
    QPushButton* cmdAceptar;         // default button (Enter)
    QPushButton* cmdCancelar;
    QLabel* Image1;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdTeclado_Click(int index);
    void otraVez(const QString& mensaje);
};

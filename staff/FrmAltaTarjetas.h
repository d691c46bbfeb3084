#pragma once

// "ASIGNACIÓN DE CONTRASEÑAS": the employees without a card, reached through
// the supervisor login before anybody signs in. A touched row gets a card
// (FrmNuevaContraseña) and leaves the list once it has one. A full screen
// shown modally by the login; "Salir" unloads it. It has no inactivity clock.

#include "core/Form.h"
#include "staff/ListaEmpleados.h"

#include <QDialog>
#include <QPushButton>

class FrmAltaTarjetas : public Form<QDialog>, public ListaEmpleados {
    Q_OBJECT

public:
    explicit FrmAltaTarjetas(QWidget* parent = nullptr);

    QPushButton* cmdCancelar;  // "Salir"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void llenarLista();
    void sprEmpleados_Click(int col, int row);
};

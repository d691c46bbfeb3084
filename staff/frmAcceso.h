#pragma once

// The access screen: the station's lock and sign-in screen, loaded once for
// the process (forms::get<frmAcceso>()) and then only hidden and shown again.

#include "core/Form.h"
#include "core/Main.h"

#include <QLabel>
#include <QWidget>

class frmAcceso : public Form<QWidget>, public PantallaAcceso {
    Q_OBJECT

public:
    frmAcceso();

    // The property Servidor: whether the database was reached.
    void Servidor(bool conectado) override;
    void mostrar() override;

    QLabel* lblKalvo;
    QLabel* lblterm;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

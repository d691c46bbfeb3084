#pragma once

// The access screen: the station's lock and sign-in screen, loaded once for
// the process and then only hidden and shown again.

#include "core/Main.h"

#include <QLabel>
#include <QWidget>

class frmAcceso : public QWidget, public PantallaAcceso {
    Q_OBJECT

public:
    // The access screen of the process, loaded at its first use.
    static frmAcceso& instancia();
    // Unloads it; the next use loads a new one.
    static void descargar();

    // The property Servidor: whether the database was reached.
    void Servidor(bool conectado) override;
    void mostrar() override;

    QLabel* lblKalvo;
    QLabel* lblterm;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    frmAcceso();
    void Form_Load();
};

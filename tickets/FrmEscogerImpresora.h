#pragma once

// "Seleccionar impresora": the modal picker of the printer redirection
// screen. It lists every printer; "Aceptar" redirects the printer it was
// given to the touched one (itself undoes a redirection) and makes it
// active; "Cancelar" and the window box write nothing. It unloads itself on
// every way out, so each touch loads it anew. Unloaded from code while
// still open, it asks the redirection screen to sign out (bInactivo).

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QPushButton>

class FrmEscogerImpresora : public Form<QDialog> {
    Q_OBJECT

public:
    FrmEscogerImpresora();

    // The printer to redirect; lists the printers to choose from.
    void setImpresora(qint32 impresora);

    Grid* sprImpresoras;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraScroll;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    bool onQueryUnload(UnloadMode mode) override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    qint32 impresora_ = 0;
    bool abierto_ = true;  // until one of its buttons has run
};

#pragma once

// "REDIRIGIR IMPRESORA": every printer beside the printer its jobs go to
// (Vw_Impresoras). A touch on a printer opens the picker, whose "Aceptar"
// redirects it; the list is then read again. Shown without waiting from the
// utilities menu, which checks the permission (33); each way out unloads it.
// The queue program applies the redirection; the station only records it.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class FrmRedirigirImpresora : public Form<QWidget> {
    Q_OBJECT

public:
    FrmRedirigirImpresora();

    // Shows the screen full size without waiting.
    void mostrar();

    QLabel* lblTitulo;
    Grid* sprImpresoras;
    QWidget* FraBotones2;  // the arrows, shown while some rows do not fit
    QPushButton* CmdAbajo;
    QPushButton* cmdArriba;
    QWidget* FraBotones;
    QPushButton* cmdListaMesas;
    QPushButton* cmdCancelar;  // "Utilerias"
    QPushButton* cmdSalir;
    RelojInactividad* UsrInactivo;

    // Set by the picker when the program closed it: the employee is then signed out.
    bool bInactivo = false;

protected:
    // The arrows measured again on the list as shown.
    void onActivate() override { colocarFlechas(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void Llenar_Spread();
    // The names 33 characters wide and the states 15, scaled by the screen's
    // width over 12000, every column widened where its heading or values
    // need it; the list's letters smaller while together they pass its view.
    void ajustarColumnas();
    void colocarFlechas();
    void sprImpresoras_Click(int col, int row);
};

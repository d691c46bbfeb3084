#pragma once

// "ARTICULOS ANULADOS": the cancelled lines as Vw_Anulaciones gives them,
// read once at loading; "Imprimir" reprints the cancellation ticket of the
// touched one on this terminal's ticket printer, once per press. Shown
// without waiting from the utilities menu, which checks the permission
// (35); each way out unloads it.

#include "core/Form.h"
#include "platform/CtlSpooler.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmArtAnulados : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmArtAnulados();

    QPushButton* cmdImprimir;
    QPushButton* cmdCancelar;  // "Utilerias"
    QPushButton* cmdLista;
    QPushButton* cmdSalir;
    CtlSpooler CtlSpooler1;  // the print queue of its tickets

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();
    void cmdImprimir_Click();
};

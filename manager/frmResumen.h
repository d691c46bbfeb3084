#pragma once

// "RESUMEN FINANCIERO": the work day's payments summed by type, the
// employee's own or, with permission 65, everyone's; the cash row as its
// balance, then the sums and the total without tips. "Pagos" and "Propina"
// switch between the amounts and the tips. Shown without waiting from the
// utilities menu; each way out unloads it.

#include "core/Form.h"
#include "platform/CtlSpooler.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class frmResumen : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    frmResumen();

    // Bound to no control: one row down while a row below the view remains, one
    // row up, and back to the utilities menu.
    void BajarRenglon();
    void SubirRenglon();
    void VolverAUtilerias();

    Grid* sprDatos;
    QPushButton* optPagos;    // checked at first
    QPushButton* optPropina;
    QPushButton* cmdImprimir;
    QPushButton* cmdOperaciones;  // "Lista mesas"
    QPushButton* cmdUtilierias;
    QPushButton* cmdSalir;
    CtlSpooler CtlSpooler1;  // the print queue of the summary

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void optPagos_Click();
    void optPropina_Click();
    void cmdImprimir_Click();

    bool descontarPropinas_ = true;
    bool resumenHecho_ = false;
};

#pragma once

// "REPORTE DE VENTAS": the branch's figures of the work day in one grid
// (VentaTotal.h), rebuilt with fresh statements every time the screen
// becomes active, paged one row at a time and printed as a report ticket.
// Shown without waiting from the utilities menu, which checks the
// permission (52); each way out unloads it.

#include "core/Form.h"
#include "platform/CtlSpooler.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmVentaTotal : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmVentaTotal();

    Grid* const sprDatos;
    QPushButton* cmdOperaciones;  // "Lista mesas"
    QPushButton* cmdUtilierias;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;
    CtlSpooler CtlSpooler1;

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
};

#pragma once

// "RESUMEN DE VENTAS": one employee's sales of the work day by category,
// each amount rounded as prices are, their total and his guests, built once
// per load. "Verificación", enabled by the signed-in employee's permission
// 46 at every activation, prints the shown employee's verification ticket.
// Shown without waiting by the utilities menu (the signed-in employee) and
// by the waiter picker (the chosen one); each way out unloads it.

#include "core/Form.h"
#include "platform/CtlSpooler.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmVentas : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmVentas();

    // The employee shown by the next load; setting it loads nothing.
    static void Empleado(qint16 empleado) { proximoEmpleado_ = empleado; }

    QPushButton* cmdVerificacion;
    QPushButton* cmdOperaciones;  // "Lista mesas"
    QPushButton* cmdUtilierias;
    QPushButton* cmdSalir;
    CtlSpooler CtlSpooler1;  // the print queue of the verification

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();

    static inline qint16 proximoEmpleado_ = 0;
    const qint16 empleado_;
    bool totalesPuestos_ = false;
};

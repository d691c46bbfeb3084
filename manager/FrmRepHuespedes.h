#pragma once

// "HUESPEDES POR EMPLEADO": the tables and guests of each employee as
// Vw_HuespedesXEmpleado gives them, sorted by name, read once at loading and
// paged one row at a time. Shown without waiting from the utilities menu,
// which checks the permission (55); each way out unloads it.

#include "core/Form.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

class FrmRepHuespedes : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmRepHuespedes();

    Grid* const sprEmpleados;
    QPushButton* cmdListaMesas;
    QPushButton* cmdUtilierias;
    QPushButton* cmdCancelar;  // "Salir"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();
};

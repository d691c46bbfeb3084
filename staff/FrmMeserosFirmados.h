#pragma once

// "EMPLEADOS FIRMADOS": the other employees at work, for a manager. With
// terminal function 15 the employees clocked in (Vw_EmpleadosFirmados),
// whose latest clock-in time a double click corrects with the time picker;
// without it the employees signed in on a terminal. "Desfirmar" signs one
// out of his terminal and frees the orders he held (he stays clocked in);
// "Salir" goes back to the utilities menu. Shown without waiting:
// forms::get<FrmMeserosFirmados>().mostrar().

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class FrmMeserosFirmados : public Form<QWidget> {
    Q_OBJECT

public:
    FrmMeserosFirmados();

    void mostrar();

    QLabel* lblTitulo;
    Grid* sprDatos;
    QFrame* FraScroll;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QFrame* FraBotones;
    QPushButton* cmdDesfirmar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Llenar_Spread();
    void acomodarColumnas();
    void cmdDesfirmar_Click();
    void sprDatos_DblClick(int col, int row);
    void cmdCancelar_Click();
};

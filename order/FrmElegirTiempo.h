#pragma once

// "Elegir Tiempo": the course picker of the order screen's "Elegir Tiem.".
// One button per course, three to a row: "Trabaja y Sale" (course 0), then
// "Tiempo 1" up to the branch's Num_Tiempos; a touch chooses the course of
// the cell touched (an empty cell course 0) and shows it in txtPago.
// Modal: the caller shows it, reads getAceptar and getTiempo once it hides
// and unloads it. Enter accepts, Esc cancels.

#include "core/Form.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class Grid;
class RelojInactividad;
class TextBox;

// Num_Tiempos of Parametros; 0 when it is missing or is no course count.
qint16 NumeroDeTiempos();

class FrmElegirTiempo : public Form<QDialog> {
    Q_OBJECT

public:
    FrmElegirTiempo();

    qint16 getTiempo() const { return MnTiempo; }
    bool getAceptar() const { return MbAceptar; }

    QLabel* Label1;
    QGroupBox* fraFormasPago;
    Grid* sprBotones;  // a cell's value is its course
    TextBox* txtPago;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

private:
    void llenarBotones(qint16 tiempos);
    void sprBotones_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    qint16 MnTiempo = 0;
    bool MbAceptar = false;
};

#pragma once

// "Elegir Tiempo": the course picker of the order screen's "Elegir Tiem.".
// One button per course, three to a row: "Trabaja y Sale" (course 0), then
// "Tiempo 1" up to the branch's Num_Tiempos; a touch chooses the course of
// the cell touched (an empty cell course 0) and shows it in txtPago.
// Modal: the caller shows it, reads getAceptar and getTiempo once it hides
// and unloads it. Enter accepts, Esc cancels.

#include "core/SelectorDeBotones.h"

// Num_Tiempos of Parametros; 0 when it is missing or is no course count.
qint16 NumeroDeTiempos();

class FrmElegirTiempo : public SelectorDeBotones {
    Q_OBJECT

public:
    FrmElegirTiempo();

    qint16 getTiempo() const { return MnTiempo; }
    bool getAceptar() const { return MbAceptar; }

    // sprBotones: a cell's value is its course.

protected:
    void celdaTocada(int columna, int renglon) override;

private:
    void llenarBotones(qint16 tiempos);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    qint16 MnTiempo = 0;
    bool MbAceptar = false;
};

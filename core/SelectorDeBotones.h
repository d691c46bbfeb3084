#pragma once

// What the station's button pickers share (caption "Ajustar pagos"): a
// heading, a frame whose grid holds one button cell per choice, three to a
// row, the chosen one shown in txtPago, "Aceptar" (Enter) and "Cancelar"
// (Esc), and the inactivity clock. Each picker fills the grid and reads the
// touched cell its own way.

#include "core/Form.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class Grid;
class RelojInactividad;
class TextBox;

class SelectorDeBotones : public Form<QDialog> {
    Q_OBJECT

public:
    QLabel* Label1;
    QGroupBox* fraFormasPago;
    Grid* sprBotones;
    TextBox* txtPago;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    // Teal, the clock joined, the design's size; the touched cell (button or
    // not) goes to celdaTocada.
    SelectorDeBotones(const char* nombre, const QString& encabezado, const QString& marco);

    // Button cells `columnas` to a row and `renglones` rows, each row as high as a button.
    void prepararBotones(int columnas, int renglones);
    virtual void celdaTocada(int columna, int renglon) = 0;

    static constexpr int kAncho = 5400;
    static constexpr int kAlto = 6000;
    static constexpr int kArribaMarco = 720;
    static constexpr int kAltoMarco = 3240;
    static constexpr int kAltoRenglon = 640;  // 32 points
    static constexpr int kColumnas = 3;
};

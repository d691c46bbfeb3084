#pragma once

// The grid fpsComanda as the view of the order's lines: it draws each
// line's 11 columns, its colours and the selection from LineasDeComanda,
// after each change only the rows that change touched. A touch toggles a row
// in the grid; the screen hands it to the lines, which the grid then shows.

#include "order/LineasComanda.h"

class Grid;

class VistaDeLineas {
public:
    // Gives the grid its design: 11 columns without headers, the text, price
    // and course shown, whole rows selected one touch at a time.
    VistaDeLineas(Grid* grid, LineasDeComanda& lineas);

    // Draws every line anew.
    void mostrar();

private:
    void mostrar(const LineasDeComanda::Cambio& cambio);
    // Writes and colours a row just inserted, empty.
    void dibujar(int renglon);
    // The lines' selection and active row.
    void seleccionar();
    void escribir(int renglon);
    void pintar(int renglon);

    Grid* grid_;
    LineasDeComanda& lineas_;
};

#pragma once

// The grid fpsComanda as the view of the order's lines: it draws each
// line's 11 columns, its colours and the selection from LineasDeComanda,
// after each change only the rows that change touched. A touch toggles a row
// in the grid; the screen hands it to the lines, which the grid then shows.
// Every amount reads whole: the price column widens to its widest, and the
// text column gives way, its names and notes taking smaller letters where
// they no longer fit.

#include "order/LineasComanda.h"
#include "platform/GridTextWidths.h"

#include <vector>

class Grid;

class VistaDeLineas {
public:
    // Gives the grid its design: 11 columns without headers, the text, price
    // and course shown, whole rows selected one touch at a time.
    VistaDeLineas(Grid* grid, LineasDeComanda& lineas);

    // Draws every line anew.
    void mostrar();
    // The prices, or in their place the preparation times ("Prep. Time").
    void mostrarPrecios(bool precios);

private:
    void mostrar(const LineasDeComanda::Cambio& cambio);
    // After a change: the columns fitted to the texts when they changed, the
    // selection, the top row `arriba` in view.
    void acomodar(int arriba, bool textos);
    // The shown columns but the text, every row of each measured.
    void medirColumnas();
    // Every shown column but the text as wide as its design or its texts,
    // the text column taking what they leave of the view, up to its design;
    // whether the text column's width changed.
    bool ajustarColumnas();
    void dibujarTodo();
    // Writes and colours a row just inserted, empty.
    void dibujar(int renglon);
    // The lines' selection and active row.
    void seleccionar();
    void escribir(int renglon);
    void pintar(int renglon);

    Grid* grid_;
    LineasDeComanda& lineas_;
    // The widths of the shown columns' texts but the text column's, row by
    // row: a change measures only the rows it wrote.
    std::vector<GridTextWidths> medidas_;
};

#pragma once

// The grid fpsComanda as the view of the order's lines: it draws every
// line's 11 columns, its colours and the selection from LineasDeComanda
// after each change. A touch toggles a row in the grid; the screen hands it
// to the lines, which the grid then shows.

class Grid;
class LineasDeComanda;

class VistaDeLineas {
public:
    // Gives the grid its design: 11 columns without headers, the text, price
    // and course shown, whole rows selected one touch at a time.
    VistaDeLineas(Grid* grid, LineasDeComanda& lineas);

    void mostrar();

private:
    void escribir(int renglon);
    void pintar(int renglon);
    // Smaller letters for a row's text too wide for its one-line cell, until
    // it reads whole; never below half their size.
    void ajustarAlAncho(int renglon);

    Grid* grid_;
    LineasDeComanda& lineas_;
};

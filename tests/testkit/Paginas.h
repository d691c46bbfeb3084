#pragma once

#include <functional>
#include <ostream>
#include <string>

class Grid;
class QAbstractButton;
class QWidget;

// A screen loaded with its list, and the list's paging arrows.
struct ListaEnPantalla {
    QWidget* pantalla = nullptr;
    Grid* lista = nullptr;
    QAbstractButton* abajo = nullptr;
    QAbstractButton* arriba = nullptr;
};

// A screen whose list pages with arrows, for a table of such screens.
struct ListaPaginada {
    const char* nombre;
    // Loads the screen, shown or still to show, its list holding exactly
    // `renglones` rows.
    std::function<ListaEnPantalla(int renglones)> mostrar;
    int paso = 0;    // rows each press of an arrow moves, but the last one; 0: not checked
    int largo = 60;  // rows of a list much longer than the view
    int pasoArriba = -1;  // rows each press of ▲ moves, where it is not `paso`
    int porFila = 1;      // rows that come only together (a row of buttons and its spacer): lengths are whole groups
};

inline void PrintTo(const ListaPaginada& caso, std::ostream* os)
{
    *os << caso.nombre;
}

// Pages the screen's list, placed as on the station, with lists much longer
// than the view, of the view's length plus one and of about one and a half
// times the view, each shown on a branch that `nuevaBase` makes anew: ▼
// pressed until nothing moves must show the last row whole, never a blank
// view below it, and ▲ likewise the first row whole. What goes wrong, one a
// line; empty when nothing does. The screen is deleted after each length.
std::string PaginasIncompletas(const ListaPaginada& caso, const std::function<void()>& nuevaBase);

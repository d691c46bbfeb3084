#pragma once

#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

class QWidget;

// The controls of `pantalla` that do not read whole on the 1600 x 900
// display: every shown label, button, check box, option button, text box and
// group box whose text does not fit it at its font (a caption within the
// button's margins; a word-wrapped label, or a button whose property wordWrap
// says it wraps its caption, by its height too), and every shown control
// that lies, even in part, outside its parent; the screen's window, frame
// and all, outside the display. Each as "objectName (class): text". What
// lies inside a grid is CeldasCortadas' (TextosDeGrid.h) and skipped here;
// so are the controls that `fueraDeVista` names, with what they hold, put
// out of sight on purpose (the box a card reader types into, its Enter button).
QStringList ControlesCortados(const QWidget* pantalla, const QStringList& fueraDeVista = {});

// What CeldasCortadas and ColumnasFueraDeVista (TextosDeGrid.h) find in
// every shown grid of `pantalla`, each line naming its grid.
QStringList CeldasCortadasEn(const QWidget* pantalla);

// Places a shown window as the station's display shows it, whatever display
// the tests run on: a full screen, or a window over its whole screen, over
// the whole 1600 x 900; any other window centred on it, as over the full
// screen that opens it.
void ComoEnLaEstacion(QWidget* ventana);

// A screen in one of its usual states, for a table of screens that read whole.
struct PantallaEnEstado {
    const char* nombre;
    std::function<QWidget*()> mostrar;  // loads the screen in that state, shown or still to show
    QStringList fueraDeVista = {};      // as ControlesCortados takes them
};

inline void PrintTo(const PantallaEnEstado& pantalla, std::ostream* os)
{
    *os << pantalla.nombre;
}

// The screen loaded in its state and shown, placed as on the station, then
// what ControlesCortados and CeldasCortadasEn find, one a line; the screen is deleted after (a
// keypad refuses an unload while it is up).
std::string TextosCortados(const PantallaEnEstado& pantalla);

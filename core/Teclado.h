#pragma once

// What the on-screen keyboard and keypads share: keys that never take the
// focus, so what is typed stays in the display; the green-on-black display
// of the number keypads; and their frame as they load: teal, the inactivity
// clock joined, Esc and the close box on Cancelar, Enter on the default
// button alone.

#include "core/Form.h"

#include <QDialog>
#include <QFont>
#include <QString>

class QPushButton;
class RelojInactividad;
class TextBox;

// The window of a keypad that keeps its title bar and close box.
inline constexpr Qt::WindowFlags kVentanaTeclado =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

class Teclado : public Form<QDialog> {
public:
    using Form::Form;

protected:
    QPushButton* nuevaTecla(const QString& caption, const QFont& font);
    static void prepararPantalla(TextBox* pantalla);
    // The load steps of the frame; `predeterminado` is the button that Enter
    // presses, or none.
    void cargarMarco(RelojInactividad& reloj, QPushButton* cancelar, QPushButton* predeterminado);
};

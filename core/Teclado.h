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

#include <array>
#include <functional>

class QPushButton;
class RelojInactividad;
class TextBox;

// The window of a keypad that keeps its title bar and close box.
inline constexpr Qt::WindowFlags kVentanaTeclado =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The keys "Borrar" and "<---" of the number pads.
inline constexpr int kTeclaBorrar = 10;
inline constexpr int kTeclaAtras = 11;

class Teclado : public Form<QDialog> {
public:
    using Form::Form;

protected:
    QPushButton* nuevaTecla(const QString& caption, const QFont& font);
    // The twelve keys of a number pad (the whole-number keypad, the new-table
    // dialog), the control array cmdDigito: "1" to "9" in three rows, then
    // "Borrar", "0" and "<---"; each 1455 by 1095 twips at lefts 600, 2040 and
    // 3480, a row every 1080 twips down from `arriba`. The form watches the
    // presses and the pointer over them (its eventFilter); pressing one calls
    // `pulsar` with its index.
    std::array<QPushButton*, 12> teclasDeNumeros(int arriba, const std::function<void(int)>& pulsar);
    // A number pad's display after a key: its digit added at the end, "Borrar"
    // empties it, "<---" takes off the last character.
    static QString textoTrasTecla(const QString& texto, int tecla);
    static void prepararPantalla(TextBox* pantalla);
    // Lets into a number pad's display, typed or pasted, only what its keys
    // could put there: digits, after the mark "~" while `conMarca` says the
    // key that writes it shows.
    static void soloLoDeLasTeclas(TextBox* pantalla, std::function<bool()> conMarca = {});
    // The load steps of the frame; `predeterminado` is the button that Enter
    // presses, or none.
    void cargarMarco(RelojInactividad& reloj, QPushButton* cancelar, QPushButton* predeterminado);
};

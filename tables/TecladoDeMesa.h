#pragma once

// What the new-table dialog and the table-transfer dialog share: a title
// strip, a number pad typing a table number of up to four digits into a
// green-on-black box, three option buttons for the order type (dining room
// first, chosen when the dialog opens), "Aceptar" (also Enter) and
// "Cancelar" (also Esc). Keys typed on a keyboard reach the number: digits,
// Delete empties it, Backspace takes off its last character.

#include "core/RelojInactividad.h"
#include "core/Teclado.h"
#include "platform/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <array>

class TecladoDeMesa : public Teclado {
    Q_OBJECT

public:
    QLabel* lblTitulo;
    std::array<QPushButton*, 12> cmdDigito{};  // 0-9 the digits, 10 "Borrar", 11 "<---"
    QPushButton* OptNormal;   // type "N"
    QPushButton* optBar;      // type "B"
    QPushButton* optSinMesa;  // type "O"
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    TextBox* txtMesa;
    RelojInactividad* UsrInactividad;

protected:
    // The option buttons' captions for "N", "B" and "O".
    TecladoDeMesa(const QString& titulo, const std::array<QString, 3>& tipos);

    // Runs the frame's load steps; the derived dialog calls it last in its load.
    void cargar();
    void onActivate() override;
    bool onKeyPreview(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void cmdAceptar_Click() = 0;
    virtual void cmdCancelar_Click() = 0;

    // The order type letter of the option chosen.
    char tipoElegido() const;
    void habilitarBotones(bool habilitar);

private:
    QPushButton* opcion(const QString& texto, const char* nombre, int izquierda);
    void pulsar(int tecla);
};

#include "core/Teclado.h"

#include "core/ScreenFrame.h"
#include "platform/TextBox.h"

#include <QPushButton>

QPushButton* Teclado::nuevaTecla(const QString& caption, const QFont& font)
{
    auto* key = new QPushButton(caption, this);
    key->setFont(font);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    return key;
}

void Teclado::prepararPantalla(TextBox* pantalla)
{
    pantalla->setFont(StationFont("MS Sans Serif", 15.6));
    SetBackColor(pantalla, Qt::black);
    SetForeColor(pantalla, QColor(0, 192, 0));
}

void Teclado::cargarMarco(RelojInactividad& reloj, QPushButton* cancelar, QPushButton* predeterminado)
{
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    if (predeterminado)
        predeterminado->setDefault(true);
    setCancelButton(cancelar);
    PaintTeal(this);
    JoinClock(reloj, this);
}

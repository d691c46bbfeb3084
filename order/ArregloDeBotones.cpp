#include "order/ArregloDeBotones.h"

#include "core/Form.h"
#include "core/ScreenFrame.h"

#include <QPushButton>

QPushButton* NuevoElemento(const QPushButton* primero, int indice)
{
    auto* boton = new QPushButton(primero->parentWidget());
    SetControlIndex(boton, primero->objectName(), indice);
    boton->setFont(primero->font());
    if (const QColor color = FlatButtonColor(primero); color.isValid())
        MakeFlatButton(boton, color);
    else
        boton->setStyleSheet(primero->styleSheet());
    boton->setFocusPolicy(primero->focusPolicy());
    boton->resize(primero->size());
    return boton;
}

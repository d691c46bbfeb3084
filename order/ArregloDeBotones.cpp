/*
 * Creates button control-array elements. The first is placed and styled from the values given;
 * later ones are copied from it and named with their index.
 */
#include "order/ArregloDeBotones.h"

#include "core/Form.h"
#include "core/ScreenFrame.h"

#include "platform/Twips.h"

#include <QPushButton>

// Index 0 at the form's position; NuevoElemento copies every later element from this one.
QPushButton* PrimerElemento(QWidget* marco, const QString& nombre, const QFont& fuente, const QColor& color)
{
    auto* boton = new QPushButton(marco);
    SetControlIndex(boton, nombre, 0);
    boton->move(twips::toPixels(120), twips::toPixels(240));
    boton->setFont(fuente);
    MakeFlatButton(boton, color);
    return boton;
}

// Copies the parent, name, font, flat colour (or else the style sheet), focus policy and size, but
// not the position, so the caller must place the new element.
QPushButton* NuevoElemento(const QPushButton* primero, int indice)
{
    auto* boton = new QPushButton(primero->parentWidget());
    SetControlIndex(boton, primero->objectName(), indice);
    boton->setFont(DesignFont(primero));
    if (const QColor color = FlatButtonColor(primero); color.isValid())
        MakeFlatButton(boton, color);
    else
        boton->setStyleSheet(primero->styleSheet());
    boton->setFocusPolicy(primero->focusPolicy());
    boton->resize(primero->size());
    return boton;
}

void PonerCaption(QPushButton* boton, const QString& caption)
{
    boton->setText(caption);
    FitFontToText(boton);
}

#pragma once

// Control arrays of buttons: a new element takes the look of element 0
// (size, design font, colours), as a loaded element of an array does, and
// carries the array's name with its index.

class QColor;
class QFont;
class QPushButton;
class QString;
class QWidget;

// Element 0 of an array inside `marco`, where the form has it (left 120, top
// 240 twips), flat in `color`.
QPushButton* PrimerElemento(QWidget* marco, const QString& nombre, const QFont& fuente, const QColor& color);
QPushButton* NuevoElemento(const QPushButton* primero, int indice);

// Gives an element its caption, its font fitted so that the caption reads whole.
void PonerCaption(QPushButton* boton, const QString& caption);

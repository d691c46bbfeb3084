#pragma once

// What the printer redirection screen and its picker share: their lists of
// printers (column 1 the printer's number).

#include <QString>
#include <QtGlobal>

#include <optional>

class Grid;

// Shows the rows of `sql`, the first one touched, the area past them teal;
// an empty list when they cannot be read (reported).
void MostrarImpresoras(Grid& lista, const QString& sql);

// The printer on a row: its number in column 1; nullopt for the header, a
// row past the last or a column 1 that holds no number.
std::optional<qint32> ImpresoraDelRenglon(const Grid& lista, int renglon);

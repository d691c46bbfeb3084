#pragma once

// What the printer redirection screen and its picker share: their lists of
// printers (column 1 the printer's number) and the arrows that page them.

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

// Whole rows that the list's height holds: its height over its first row's.
double RenglonesVisibles(const Grid& lista);

// The first visible row one up, never above the first row.
void SubirRenglon(Grid& lista);
// The first visible row one down, while rows below the visible ones remain.
void BajarRenglon(Grid& lista);

#pragma once

// The courtesy screen's grid of courtesy buttons: columns in pairs (a
// button, then the hidden cell, teal on teal, that holds its type's
// identifier) and rows in pairs (a row of buttons, then a teal spacer).

#include "platform/Grid.h"

#include <optional>

namespace db { class Recordset; }

namespace botones_cortesia {

// What a button column and its identifier column take together (twips).
inline constexpr int kAnchoPar = 1800;
inline constexpr int kAnchoIdentificador = 240;
inline constexpr int kAltoBotones = 750;
inline constexpr int kAltoEspacio = 300;

// Empties the grid and lays out one button per type of `tipos`
// (ID_Tipo_Cortesia, Nombre_Tipo_Cortesia), in their order, as many in a
// row as pairs fit the grid's width (`anchoTwips`); the cells after the last
// button of a row stay static teal. A long name takes smaller letters.
void Llenar(Grid& grid, int anchoTwips, const db::Recordset& tipos);

// The type of the button pressed at (col, row): the whole number in the
// cell at its right; nothing for any other cell.
std::optional<qint32> TipoDelBoton(const Grid& grid, int col, int row);

} // namespace botones_cortesia

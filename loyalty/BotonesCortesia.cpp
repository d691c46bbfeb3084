/*
 * Lays the courtesy buttons out on the grid and maps a press back to its type. Llenar writes each
 * type's identifier as text in the hidden cell to the right of its button, and TipoDelBoton reads
 * that cell back, so both depend on the button-then-identifier column pairing.
 */
#include "loyalty/BotonesCortesia.h"

#include "core/EnteroDeCelda.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "engine/Database.h"

#include <algorithm>

namespace botones_cortesia {

namespace {

void teal(Grid& grid, const GridBlock& bloque)
{
    grid.setBlockBackColor(bloque, kTeal);
    grid.setBlockForeColor(bloque, kTeal);
}

} // namespace

void Llenar(Grid& grid, int anchoTwips, const db::Recordset& tipos)
{
    // For example, a width of 7300 twips divided by 1800 gives 4 pairs, or 8 columns; a width
    // under 1800 still gets one pair.
    const int porRenglon = std::max(1, anchoTwips / kAnchoPar);
    grid.setMaxRows(0);
    grid.setMaxCols(2 * porRenglon);
    for (int col = 1; col <= 2 * porRenglon; col += 2) {
        grid.setColWidth(col, kAnchoPar - kAnchoIdentificador);
        grid.setColWidth(col + 1, kAnchoIdentificador);
        teal(grid, GridBlock::cols(col + 1, col + 1));
    }
    int renglon = 0;
    int col = 2 * porRenglon + 1;  // past the last column: the first type opens a row
    for (const auto& tipo : tipos.rows()) {
        if (col > 2 * porRenglon) {
            // Rows are appended after the grid's current last row: starting from 0 rows, the first
            // buttons go on row 1 with a spacer on row 2, and the next buttons on row 3.
            renglon = grid.maxRows() + 1;
            grid.setMaxRows(renglon + 1);
            grid.setRowHeight(renglon, kAltoBotones);
            grid.setRowHeight(renglon + 1, kAltoEspacio);
            teal(grid, GridBlock::rows(renglon + 1, renglon + 1));
            col = 1;
        }
        grid.setButton(col, renglon, TextoDeValor(tipo.at(tipos.indexOf(QStringLiteral("Nombre_Tipo_Cortesia")))));
        grid.fitFontToWidth(col, renglon);  // the whole name reads
        grid.setText(col + 1, renglon, TextoDeValor(tipo.at(tipos.indexOf(QStringLiteral("ID_Tipo_Cortesia")))));
        teal(grid, GridBlock::cell(col + 1, renglon));
        col += 2;
    }
    // With 4 pairs per row and 5 types, row 3 holds a single button, col ends at 3, and columns 3
    // to 8 of that row are painted teal.
    if (renglon > 0 && col <= 2 * porRenglon)
        teal(grid, {col, renglon, 2 * porRenglon, renglon});
}

std::optional<qint32> TipoDelBoton(const Grid& grid, int col, int row)
{
    if (!grid.isButton(col, row))
        return std::nullopt;
    return EnteroDeCelda<qint32>(grid.text(col + 1, row));
}

} // namespace botones_cortesia

#pragma once

// The day sales report's grid, rebuilt from empty from nine statements: the
// work date, the guests and covers, the sales, tax, card, tip and cash
// totals, then four sections (net sales and sales by category, payments by
// type, courtesies by type), each closed by a "TOTAL:" formula row. A
// statement that cannot be read counts as no rows; a missing work date
// leaves the date cells empty; a missing count counts 0.

#include <QString>

class Grid;

// "ddmmyyyy" as the date cells take it: the month, day and year digits.
QString FechaDeCeldas(const QString& fechaTrabajo);

void LlenarVentaTotal(Grid& grid);

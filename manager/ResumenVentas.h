#pragma once

// The rows of an employee's sales by category: each amount of column 2
// rounded as prices are, then a "TOTAL:" row and the guests of his orders of
// the work day, each after a blank row.

#include <QtGlobal>

class Grid;

// The guests of the employee's orders of the work day; 0 without any, or
// when they cannot be read.
qint32 HuespedesDelDia(qint16 empleado);

// Rounds the amounts of the grid's rows and adds the two total rows below them.
void CompletarResumenVentas(Grid& ventas, qint32 huespedes);

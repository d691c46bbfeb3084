#pragma once

// The payments summary's rows: which statement the employee's permissions
// choose, and the rows that close the list (the cash balance, the sums and
// the total without tips).

#include <QString>

class Grid;

struct ConsultaResumen {
    QString sql;
    // The cash row is reduced by the tips of the other classes.
    bool descontarPropinas = true;
};

// Own payments by type, or with 65 every employee's grouped by type and
// class (65 wins over 47 whatever the order of the rows); with 47 alone the
// own rows of the whole view, without the tip deduction.
ConsultaResumen ConsultaDelResumen(qint32 empleado);

// Over the rows shown (type, amount, tip, class): "BALANCE " before each
// cash type, the first cash amount less the other classes' tips when
// `descontarPropinas`, then a blank row, "SUMA:" with the sums of the
// amounts and of the tips, and "TOTAL PAGOS SIN PROPINA:" with the amounts
// as delivered. Nothing without rows.
void AgregarRenglonesDeResumen(Grid& grid, bool descontarPropinas);

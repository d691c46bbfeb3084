#pragma once

// A report grid as a ticket of kind "T" on this terminal's ticket printer,
// in the name of the signed-in employee: the report head, then one line per
// row (the captions' row first with `desdeEncabezado`), its visible columns
// sharing the width in equal cells, each after one blank. Amounts print as
// "$" and two decimals and percents with "%", both right-aligned as dates
// and times are; buttons print their captions. A text wider than its cell is
// cut, or with `rellenar` widened to whole cells (the line then grows past
// the width); a right-aligned text wider than its cell prints left-aligned.
// A row without visible columns prints "<N>".
//
// True once the job is closed; false without a ticket printer (its message
// shown) and after a failure on the way (shown and logged, the job never
// closed).

class CtlSpooler;
class Grid;

bool ImprimirSpread(CtlSpooler& impresion, const Grid& grid, bool rellenar, bool desdeEncabezado);

#pragma once

// A report grid as a ticket of kind "T" on this terminal's ticket printer,
// in the name of the signed-in employee: the report head, then the rows
// (the captions' row first with `desdeEncabezado`), their visible columns
// sharing the width in equal cells, each after one blank. Amounts print as
// "$" and two decimals and percents with "%", both right-aligned as dates
// and times are; buttons print their captions; texts and numbers print
// trimmed, left-aligned. No line runs past the ticket's width and nothing
// is cut: a text too long for its cell prints whole on lines of its own
// (broken at blanks when longer than the ticket), the row's other cells in
// their places on the lines around it, so a long label and its amount take
// two lines. A row without a printed text prints "<N>".
//
// True once the job is closed; false without a ticket printer (its message
// shown) and after a failure on the way (shown and logged, the job never
// closed).

class CtlSpooler;
class Grid;

bool ImprimirSpread(CtlSpooler& impresion, const Grid& grid, bool desdeEncabezado);

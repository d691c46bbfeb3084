/*
 * Tests Grid, a table widget over an inner QTableWidget, addressed by column then row from 1, with
 * row 0 the headings and sizes in twips. Most tests drive it through its own calls: binding a
 * recordset-shaped object, rows, selection, scrolling, fonts, cell kinds, amounts and sum
 * formulas. Some reach into the QTableWidget for mouse clicks and view geometry, on a grid shown
 * and exposed first so its layout has settled. CeldasCortadas and ColumnasFueraDeVista then check
 * that texts fit and columns stay in view.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "platform/Grid.h"
#include "platform/Twips.h"
#include "TextosDeGrid.h"

#include <vector>

namespace {

// Rows as a recordset holds them.
struct Filas {
    // bind() here reads the recordset through just fieldNames() and rows().
    QStringList nombres;
    std::vector<std::vector<QVariant>> filas;
    const QStringList& fieldNames() const { return nombres; }
    const std::vector<std::vector<QVariant>>& rows() const { return filas; }
};

Filas mesas()
{
    // Integers, text, doubles, date-times with and without a time of day, null and empty text, to
    // show how each prints in clip().
    return Filas{{"ID_Comanda", "Mesa", "Total", "Apertura", "Nota"},
                 {{qlonglong(101), QString("12"), 250.5, QDateTime(QDate(2026, 2, 1), QTime(13, 5)), QVariant()},
                  {qlonglong(102), QString("7"), 80.0, QDateTime(QDate(2026, 2, 1), QTime(0, 0)), QString("x")},
                  {qlonglong(103), QString("3"), 0.25, QDateTime(QDate(2026, 2, 2), QTime(9, 0)), QString()}}};
}

// Fills rows 1..n of column 1 with "r1".."rn".
void fillRows(Grid& grid, int rows, int cols = 2)
{
    // Columns are set first, then rows; every cell gets "r<row>c<col>", so a test can tell where a
    // row has moved.
    grid.setMaxCols(cols);
    grid.setMaxRows(rows);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col)
            grid.setText(col, row, QString("r%1c%2").arg(row).arg(col));
}

QTableWidget* tableOf(Grid& grid)
{
    // The grid's inner table, whose indexes are the grid's column and row less one.
    return grid.findChild<QTableWidget*>();
}

void touch(Grid& grid, int col, int row)
{
    QTableWidget* table = tableOf(grid);
    // visualRect is meaningful only once the grid is shown and laid out.
    const QRect cell = table->visualRect(table->model()->index(row - 1, col - 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

TEST(Grid, BoundRecordsetShowsItsRowsAndStaysAfterUnbind)
{
    Grid grid;
    // The field names become the headings of row 0.
    grid.bind(mesas());
    EXPECT_TRUE(grid.isBound());
    ASSERT_EQ(grid.maxRows(), 3);
    ASSERT_EQ(grid.maxCols(), 5);
    EXPECT_EQ(grid.text(2, 0), "Mesa");
    // clip(row) joins a row's shown texts with tabs: a null and an empty text both print empty,
    // 80.0 prints as 80, and a midnight time prints only its date.
    EXPECT_EQ(grid.clip(1), "101\t12\t250.5\t01/02/2026 13:05:00\t");
    EXPECT_EQ(grid.clip(2), "102\t7\t80\t01/02/2026\tx");
    EXPECT_EQ(grid.value(1, 3), QVariant(qlonglong(103)));
    EXPECT_EQ(grid.value(3, 3).toDouble(), 0.25);

    // After unbind the rows stay as plain cells and keep their values and types.
    grid.unbind();
    EXPECT_FALSE(grid.isBound());
    EXPECT_EQ(grid.maxRows(), 3);
    EXPECT_EQ(grid.clip(3), "103\t3\t0.25\t02/02/2026 09:00:00\t");
    EXPECT_EQ(grid.value(1, 3), QVariant(qlonglong(103)));

    // Written text replaces the bound value; one more row comes empty; 0 empties.
    grid.setText(1, 3, "abc");
    EXPECT_EQ(grid.value(1, 3), QVariant("abc"));
    grid.setMaxRows(4);
    // The new row is empty in all five columns: four tabs.
    EXPECT_EQ(grid.clip(4), "\t\t\t\t");
    EXPECT_EQ(grid.text(1, 2), "102");
    grid.setMaxRows(0);
    EXPECT_EQ(grid.maxRows(), 0);

    // Binding again replaces everything.
    grid.bind(Filas{{"Uno"}, {{QString("a")}}});
    EXPECT_EQ(grid.maxCols(), 1);
    EXPECT_EQ(grid.maxRows(), 1);
    EXPECT_EQ(grid.text(1, 1), "a");
}

TEST(Grid, SelectionBlocksComeBackInSelectionOrder)
{
    Grid grid;
    grid.resize(400, 400);
    fillRows(grid, 8);
    // In MultiRow each touch toggles a whole row, returned in the order touched as a block of
    // first column, first row, last column, last row; the active row follows the last touch.
    grid.setSelectionKind(Grid::Selection::MultiRow);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    touch(grid, 1, 5);
    touch(grid, 2, 2);
    EXPECT_EQ(grid.selectionBlocks(), (QList<GridBlock>{{1, 5, 2, 5}, {1, 2, 2, 2}}));
    EXPECT_EQ(grid.activeRow(), 2);

    touch(grid, 1, 5);  // a second touch removes the row
    EXPECT_EQ(grid.selectionBlocks(), (QList<GridBlock>{{1, 2, 2, 2}}));

    grid.addSelection(GridBlock::rows(6, 7));
    EXPECT_EQ(grid.selectionBlocks(), (QList<GridBlock>{{1, 2, 2, 2}, {1, 6, 2, 7}}));
    EXPECT_TRUE(grid.isRowSelected(7));
    // Removing rows 2 to 6 takes row 2 and the part of block 6..7 it covers, leaving row 7.
    grid.removeSelection(GridBlock::rows(2, 6));
    EXPECT_FALSE(grid.isRowSelected(2));
    EXPECT_FALSE(grid.isRowSelected(6));
    EXPECT_TRUE(grid.isRowSelected(7));
    EXPECT_FALSE(grid.isRowSelected(9)) << "past the last row";
    grid.clearSelection();
    EXPECT_TRUE(grid.selectionBlocks().isEmpty());
}

TEST(Grid, DeleteRowsMovesLaterRowsUpAndInsertRowsMakesRoom)
{
    Grid grid;
    fillRows(grid, 6);
    // Deleting two rows from row 2 removes r2 and r3, so r4 comes to row 2 and r6 to row 4.
    grid.deleteRows(2, 2);
    EXPECT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(grid.text(1, 1), "r1c1");
    EXPECT_EQ(grid.text(1, 2), "r4c1");
    EXPECT_EQ(grid.text(2, 4), "r6c2");

    grid.deleteRows(4, 10);  // past the end: only what is there goes
    EXPECT_EQ(grid.maxRows(), 3);
    // A start at row 0, the headings, deletes nothing.
    grid.deleteRows(0, 1);
    EXPECT_EQ(grid.maxRows(), 3);

    // Two empty rows go in at row 2, pushing r4 from row 2 to row 4.
    grid.insertRows(2, 2);
    EXPECT_EQ(grid.maxRows(), 5);
    EXPECT_EQ(grid.clip(2), "\t");
    EXPECT_EQ(grid.text(1, 4), "r4c1");
}

TEST(Grid, TopRowScrollsAndNeverGoesBelowOne)
{
    Grid grid;
    grid.resize(300, 200);
    fillRows(grid, 60);
    EXPECT_EQ(grid.topRow(), 1);

    grid.setTopRow(10);  // hidden: kept until shown
    EXPECT_EQ(grid.topRow(), 10);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.topRow(), 10);

    grid.setTopRow(20);
    EXPECT_EQ(grid.topRow(), 20);
    grid.setTopRow(grid.topRow() - 30);
    EXPECT_EQ(grid.topRow(), 1);
    grid.setTopRow(0);
    EXPECT_EQ(grid.topRow(), 1);

    grid.setColHidden(1, true);
    grid.setTopRow(15);
    EXPECT_EQ(grid.topRow(), 15) << "with its first column hidden";

    // With no rows the top row stays 1, whatever is asked.
    Grid empty;
    empty.setTopRow(5);
    EXPECT_EQ(empty.topRow(), 1);
}

// Whether the row (from 1) lies wholly within the table's view.
bool whollyInView(const Grid& grid, int row)
{
    // A hidden row counts as out of view, and a row scrolled above the top has a negative viewport
    // position.
    const auto* table = grid.findChild<const QTableWidget*>();
    const int top = table->rowViewportPosition(row - 1);
    return !table->isRowHidden(row - 1) && top >= 0 && top + table->rowHeight(row - 1) <= table->viewport()->height();
}

// Rows 30 pixels high in a view of 10.5 of them: paging a row or ten at a
// time reaches the last row whole, and back the first, whatever the length;
// the first row in view is the first whole one, never a row cut at the top.
TEST(Grid, PagingReachesTheLastRowWholeAndBackTheFirst)
{
    for (const int rows : {11, 12, 15, 16, 60}) {
        for (const int step : {1, 10}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, step " << step);
            Grid grid;
            grid.setColHeadersVisible(false);
            grid.setBorderVisible(false);
            grid.setRowHeight(GridBlock::kAll, twips::fromPixels(30));
            fillRows(grid, rows);
            // 315 pixels of 30-pixel rows: 10 whole rows and half of another.
            grid.resize(300, 315);
            grid.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
            EXPECT_EQ(grid.rowsInView(), 10);
            EXPECT_TRUE(grid.rowsBelowView());

            int presses = 0;
            // Presses repeat until one leaves the top row where it was, capped at 100.
            for (int before = 0; before != grid.topRow() && presses < 100; ++presses) {
                before = grid.topRow();
                grid.scrollDown(step);
                EXPECT_TRUE(whollyInView(grid, grid.topRow()));
                EXPECT_FALSE(whollyInView(grid, grid.topRow() - 1)) << "a whole row above the first";
                EXPECT_EQ(grid.rowsInView(), 10);
            }
            EXPECT_TRUE(whollyInView(grid, rows)) << "the last row, after " << presses << " presses";
            EXPECT_FALSE(grid.rowsBelowView());
            EXPECT_EQ(grid.topRow(), rows - 9);
            // 16 rows at step 10: the first press stops at row 7 (16 - 9), not 11, the second
            // changes nothing, 2 presses as (16 - 10 + 9) / 10 + 1.
            EXPECT_EQ(presses, (rows - 10 + step - 1) / step + 1) << "each press a whole step but the last";

            // At the end the row above the top, rows - 10, is the half row cut at the top, so one
            // step up shows it whole.
            grid.scrollUp(1);
            EXPECT_EQ(grid.topRow(), rows - 10) << "the row cut at the top comes whole";
            EXPECT_TRUE(whollyInView(grid, rows - 10));
            for (presses = 0; grid.topRow() > 1 && presses < 100; ++presses)
                grid.scrollUp(step);
            EXPECT_TRUE(whollyInView(grid, 1));
            grid.scrollUp(step);
            EXPECT_EQ(grid.topRow(), 1);
        }
    }
}

TEST(Grid, PagingPassesHiddenRowsAndStopsWhenAllRowsShow)
{
    Grid grid;
    grid.setColHeadersVisible(false);
    grid.setRowHeight(GridBlock::kAll, twips::fromPixels(30));
    fillRows(grid, 20);
    // Rows 5 to 10 are hidden, leaving 14 shown, of which 10 fit.
    for (int row = 5; row <= 10; ++row)
        grid.setRowHidden(row, true);
    grid.resize(300, 315);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setTopRow(6);
    EXPECT_EQ(grid.topRow(), 11) << "a hidden row asked: the next shown one";
    grid.scrollDown(5);
    EXPECT_TRUE(whollyInView(grid, 20));
    EXPECT_FALSE(grid.rowsBelowView());
    grid.scrollDown(1);
    EXPECT_TRUE(whollyInView(grid, 20));

    // Nine rows drop rows 10 onward; rows 5 to 9 stay hidden, so 4 show and all fit.
    fillRows(grid, 9);
    grid.setTopRow(1);
    EXPECT_FALSE(grid.rowsBelowView()) << "nine rows, five of them hidden";
    grid.scrollDown(1);
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_EQ(grid.rowsInView(), 4);

    // An empty grid scrolls nowhere and has no rows in view.
    Grid empty;
    empty.show();
    EXPECT_EQ(empty.rowsInView(), 0);
    EXPECT_FALSE(empty.rowsBelowView());
    empty.scrollDown(1);
    EXPECT_EQ(empty.topRow(), 1);
}

TEST(Grid, TouchesAndButtonCellsReportColumnAndRow)
{
    Grid grid;
    grid.resize(400, 300);
    fillRows(grid, 5, 3);
    grid.setButton(3, 4, "Ver");
    EXPECT_TRUE(grid.isButton(3, 4));
    EXPECT_FALSE(grid.isButton(3, 3));
    EXPECT_EQ(grid.buttonText(3, 4), "Ver");
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy clicks(&grid, &Grid::Click);
    QSignalSpy doubles(&grid, &Grid::DblClick);
    QSignalSpy buttons(&grid, &Grid::ButtonClicked);
    touch(grid, 2, 3);
    ASSERT_EQ(clicks.count(), 1);
    // Signals carry the column then the row, both from 1.
    EXPECT_EQ(clicks[0], (QList<QVariant>{2, 3}));
    EXPECT_EQ(grid.activeRow(), 3);
    EXPECT_EQ(grid.activeCol(), 2);

    QTableWidget* table = tableOf(grid);
    // Table index (0, 1) is grid column 2, row 1.
    const QRect cell = table->visualRect(table->model()->index(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0], (QList<QVariant>{2, 1}));

    // A button keeps telling its own row after rows above it go.
    grid.deleteRows(1, 1);
    auto* button = qobject_cast<QPushButton*>(table->cellWidget(2, 2));
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons[0], (QList<QVariant>{3, 3}));
    EXPECT_EQ(grid.activeRow(), 3);
}

TEST(Grid, LooksHiddenCellsAndSearch)
{
    Grid grid;
    fillRows(grid, 4, 3);
    // Looks set by block: a row's fore color reaches every column, a cell's back color wins over
    // the grid's, and a column's font applies to each of its rows.
    grid.setBlockForeColor(GridBlock::rows(2, 2), Qt::red);
    grid.setBlockBackColor(GridBlock::cell(3, 4), QColor(255, 128, 0));
    grid.setBackColor(Qt::yellow);
    QFont bold("Arial", 14);
    bold.setBold(true);
    grid.setBlockFont(GridBlock::cols(1, 1), bold);

    EXPECT_EQ(grid.foreColor(1, 2), QColor(Qt::red));
    EXPECT_EQ(grid.foreColor(3, 2), QColor(Qt::red));
    EXPECT_NE(grid.foreColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(grid.backColor(3, 4), QColor(255, 128, 0));
    EXPECT_EQ(grid.backColor(1, 1), QColor(Qt::yellow));
    EXPECT_TRUE(grid.cellFont(1, 4).bold());
    EXPECT_FALSE(grid.cellFont(2, 4).bold());

    grid.setColHidden(2, true);
    grid.setRowHidden(3, true);
    EXPECT_TRUE(grid.isColHidden(2));
    EXPECT_TRUE(grid.isRowHidden(3));
    EXPECT_FALSE(grid.isRowHidden(2));

    // A start of 3 misses row 3 itself and an end of 3 misses row 4; no match gives -1.
    EXPECT_EQ(grid.searchCol(2, "r3c2"), 3);
    EXPECT_EQ(grid.searchCol(2, "r3c2", 3), -1);
    EXPECT_EQ(grid.searchCol(2, "r4c2", 0, 3), -1);
    EXPECT_EQ(grid.searchCol(2, "nada"), -1);
}

TEST(Grid, SizesAreTwipsAndTextHeightFollowsTheWrappedText)
{
    Grid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    // Widths and heights are in twips, read back as set.
    grid.setColWidth(1, 3000);
    grid.setRowHeight(2, 600);
    EXPECT_EQ(grid.colWidth(1), 3000);
    EXPECT_EQ(grid.rowHeight(2), 600);

    grid.setText(1, 1, "Uno");
    // textHeight is the cell's text wrapped at its column's width, in twips.
    const int oneLine = grid.textHeight(1, 1);
    EXPECT_GT(oneLine, 0);
    grid.setText(1, 1, "Una frase bastante larga que no cabe en una sola linea de la columna");
    const int wrapped = grid.textHeight(1, 1);
    // At 3000 twips the sentence takes at least three lines, with 300 twips of slack for line
    // spacing.
    EXPECT_GE(wrapped, 3 * oneLine - 300);
    grid.setColWidth(1, 12000);
    EXPECT_LT(grid.textHeight(1, 1), wrapped);
    EXPECT_EQ(grid.textRowHeight(1), grid.textHeight(1, 1));
    // A cell outside the grid measures 0.
    EXPECT_EQ(grid.textHeight(5, 5), 0);

    // One line's width, whatever the column's; a closing line feed takes no second line.
    grid.setColWidth(1, 3000);
    // textWidth is the text on one line, so it can pass the column's width.
    EXPECT_GT(grid.textWidth(1, 1), 3000);
    grid.setText(1, 1, "Uno");
    grid.setText(1, 2, "Uno\n");
    EXPECT_EQ(grid.textHeight(1, 2), oneLine);
    EXPECT_EQ(grid.textWidth(1, 2), grid.textWidth(1, 1));
    QFont mayor = grid.cellFont(1, 2);
    mayor.setPointSizeF(2 * mayor.pointSizeF());
    grid.setBlockFont(GridBlock::cell(1, 2), mayor);
    EXPECT_GT(grid.textWidth(1, 2), grid.textWidth(1, 1));
    EXPECT_EQ(grid.textWidth(5, 5), 0);
    // A cell's own bold letters take their size from the grid's.
    QFont negrita;
    negrita.setBold(true);
    // A font that sets only bold takes its size from the grid's, so enlarging the grid's font
    // enlarges this cell's measure.
    grid.setBlockFont(GridBlock::cell(1, 1), negrita);
    const int antes = grid.textWidth(1, 1);
    QFont letras = grid.font();
    letras.setPointSizeF(2 * letras.pointSizeF());
    grid.setFont(letras);
    EXPECT_GT(grid.textWidth(1, 1), antes) << "measured again at the grid's new letters";

    // Every row, those added later too.
    grid.setRowHeight(GridBlock::kAll, 450);
    grid.setMaxRows(4);
    for (int row : {1, 2, 4})
        EXPECT_EQ(grid.rowHeight(row), 450) << row;
}

// Fitting a column to its texts as they show: an amount with its "$" and
// separators, a button's caption, the heading; never narrower than it was.
TEST(Grid, FitColWidthWidensAColumnToItsLongestShownText)
{
    Grid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(3);
    for (int col = 1; col <= 3; ++col)
        grid.setColWidth(col, 300);
    grid.setText(1, 1, "TOTAL PAGOS SIN PROPINA:");
    grid.setText(1, 2, "SUMA:");
    // Column 2 shows its texts as amounts with thousands separators.
    grid.setCurrencyCells(GridBlock::cols(2, 2), {.showSeparator = true});
    grid.setText(2, 1, "1234567.5");
    grid.setButton(3, 1, "Ventas Netas de la Sucursal");
    grid.setText(3, 0, "Una cabecera muy larga");
    for (int col = 1; col <= 3; ++col)
        grid.fitColWidth(col);

    const QFontMetrics letra(grid.cellFont(1, 1));
    // colWidth is twips and horizontalAdvance pixels, so 15 turns pixels to twips here.
    EXPECT_GE(grid.colWidth(1), 15 * letra.horizontalAdvance("TOTAL PAGOS SIN PROPINA:"));
    EXPECT_GE(grid.colWidth(2), 15 * letra.horizontalAdvance("$1,234,567.50")) << "the amount as shown, not as written";
    EXPECT_GT(grid.colWidth(2), grid.textWidth(2, 2)) << "an empty cell needs nothing";
    EXPECT_GE(grid.colWidth(3), 15 * letra.horizontalAdvance("Ventas Netas de la Sucursal"));
    // The fitted width is the widest shown text plus 15 twips, one pixel, for the grid line.
    EXPECT_EQ(grid.colWidth(1), grid.colTextWidth(1) + 15) << "and the grid line";

    grid.setColWidth(1, 19995);
    grid.fitColWidth(1);
    EXPECT_EQ(grid.colWidth(1), 19995) << "a wider column stays as it is";

    // With the headings hidden and the long caption now "x", the long heading no longer counts;
    // column 9 does not exist and measures 0.
    grid.setColHeadersVisible(false);
    grid.setButton(3, 1, "x");
    EXPECT_LT(grid.colTextWidth(3), 15 * letra.horizontalAdvance("Una cabecera muy larga")) << "a hidden heading counts nothing";
    EXPECT_EQ(grid.colTextWidth(9), 0);
}

// The width the columns may fill is the grid's inside its border, less the
// vertical scroll bar exactly while the rows overflow; the given columns keep
// or widen their widths and one column takes the rest of it, never below its
// texts, so a shown grid needs no horizontal scroll bar.
TEST(Grid, TheRestColumnFillsTheViewBesideTheScrollBarOnlyWhenRowsOverflow)
{
    const struct {
        const char* caso;
        int filas;
        bool barrasVisibles;
        bool barra;  // the vertical scroll bar shows
    } casos[] = {
        {"rows that fit", 3, true, false},
        {"more rows than fit", 30, true, true},
        {"more rows, scroll bars off", 30, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Grid grid;
        grid.resize(600, 200);
        grid.setScrollBarsVisible(caso.barrasVisibles);
        fillRows(grid, caso.filas, 3);
        grid.setText(1, 1, "Una celda bastante larga de la primera columna");
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Columns 1 and 2 are given 600 and 900 twips and column 3 takes the rest of the view's
        // width; column 1's long text widens it past 600.
        grid.fitColWidths({{1, 600}, {2, 900}}, 3, grid.viewWidth());
        // processEvents lets the table lay out again, so the vertical scroll bar shows or hides
        // for the new widths.
        QCoreApplication::processEvents();
        QTableWidget* tabla = tableOf(grid);
        EXPECT_EQ(tabla->verticalScrollBar()->isVisible(), caso.barra);
        EXPECT_EQ(twips::toPixels(grid.viewWidth()), tabla->viewport()->width());
        EXPECT_EQ(grid.colWidth(1), grid.colTextWidth(1) + 15) << "widened to its text";
        EXPECT_EQ(grid.colWidth(2), 900) << "kept";
        // The three widths fill the view's width exactly, with nothing left for a horizontal
        // scroll bar.
        EXPECT_EQ(grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3), grid.viewWidth());
        EXPECT_FALSE(tabla->horizontalScrollBar()->isVisible());
    }

    Grid estrecha;
    fillRows(estrecha, 2);
    estrecha.resize(100, 200);
    estrecha.setText(2, 1, "Un nombre que no cabe en lo que queda");
    // At 100 pixels the given 900 twips leave too little, yet column 2 still gets its text's
    // width.
    estrecha.fitColWidths({{1, 900}}, 2, estrecha.viewWidth());
    EXPECT_EQ(estrecha.colWidth(2), estrecha.colTextWidth(2) + 15) << "the rest never below its text";
}

// A list that shows every column of its rows fits them all in its view,
// whole: each as wide as its texts, the rest to one column; the letters come
// down only as far as the columns need, never below half their size.
TEST(Grid, FitColsToViewShowsEveryColumnWholeWithinTheView)
{
    const struct {
        const char* caso;
        int ancho;       // pixels
        bool menor;      // the letters come down
        bool dentro;     // every column within the view
    } casos[] = {
        {"room to spare", 900, false, true},
        {"too narrow at the design size", 330, true, true},
        {"too narrow even at half", 60, true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Grid grid;
        // 900 pixels leave room, 330 need smaller letters, and 60 cannot hold the columns even at
        // half size, so there only the size floor is checked.
        grid.resize(caso.ancho, 300);
        fillRows(grid, 40, 4);
        grid.setText(1, 0, "ID_Cortesia");
        grid.setText(2, 7, "CORTESIA DE LA GERENCIA");
        grid.setCurrencyCells(GridBlock::cols(3, 3), {.showSeparator = true});
        grid.setText(3, 9, "9999999.99");
        // The hidden column 4 takes no part of the view's width.
        grid.setColHidden(4, true);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        const double diseno = grid.cellFont(1, 1).pointSizeF();
        // Column 2 takes whatever width the others leave.
        grid.fitColsToView(2);
        QCoreApplication::processEvents();
        const double puntos = grid.cellFont(1, 1).pointSizeF();
        EXPECT_EQ(puntos < diseno, caso.menor);
        EXPECT_GE(puntos, diseno / 2);
        if (!caso.dentro)
            continue;
        EXPECT_EQ(CeldasCortadas(&grid), QStringList{});
        EXPECT_EQ(ColumnasFueraDeVista(&grid), QStringList{});
        EXPECT_EQ(grid.colWidth(1), grid.colTextWidth(1) + 15) << "as wide as its heading";
        EXPECT_EQ(grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3), grid.viewWidth())
            << "the rest to the second column";
        if (caso.menor) {
            // Half a point larger would not fit, so the chosen size is the largest within half a
            // point; the size is put back afterwards.
            QFont mayor = grid.cellFont(1, 1);
            mayor.setPointSizeF(puntos + 0.5);
            grid.setFont(mayor);
            int total = 0;
            for (int col = 1; col <= 3; ++col)
                total += grid.colTextWidth(col) + 15;
            EXPECT_GT(total, grid.viewWidth()) << "half a point more would not fit";
            mayor.setPointSizeF(puntos);
            grid.setFont(mayor);
        }
        grid.resize(1200, 300);
        grid.fitColsToView(2);
        EXPECT_EQ(grid.cellFont(1, 1).pointSizeF(), diseno) << "a wider view gives the letters back";
        // The second argument gives column 1 a width of its own.
        grid.fitColsToView(2, {{1, 3000}});
        EXPECT_EQ(grid.colWidth(1), 3000) << "a column given a width keeps it where there is room";
    }
}

// A text too wide for its one-line cell, or a button caption too wide for
// its button, takes smaller letters until it fits, never below half its size.
TEST(Grid, FitFontToWidthShrinksATextToItsColumnAndAButtonsCaptionWrappedToItsCell)
{
    Grid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    // 1560 twips, 104 pixels, per column; row 1 holds two lines of caption, row 2 one.
    grid.setColWidth(1, 1560);
    grid.setColWidth(2, 1560);
    grid.setRowHeight(1, 600);  // two lines of caption
    grid.setRowHeight(2, 360);  // one
    grid.setButton(1, 1, "CORTESIA POR CUMPLEAÑOS DEL CLIENTE");
    grid.setButton(1, 2, "POSTRE CUMPLEAÑOS");
    grid.setText(2, 2, "ALIMENTO EMPLEADO");
    grid.setButton(1, 3, "OK");
    ASSERT_GT(grid.textWidth(2, 2), 1560);
    // The button of grid row row in column 1 is the table's cell widget at row - 1, column 0.
    const auto boton = [&grid](int row) {
        return qobject_cast<QPushButton*>(grid.findChild<QTableWidget*>()->cellWidget(row - 1, 0));
    };
    const double tamano = boton(1)->font().pointSizeF();
    // Three cells start cut: the two long button captions and the text at column 2, row 2; "OK"
    // fits.
    ASSERT_EQ(CeldasCortadas(&grid).size(), 3);

    for (int row = 1; row <= 3; ++row)
        grid.fitFontToWidth(1, row);
    grid.fitFontToWidth(2, 2);
    EXPECT_EQ(CeldasCortadas(&grid), QStringList{});
    EXPECT_LE(grid.textWidth(2, 2), 1560);
    EXPECT_EQ(grid.buttonText(1, 2), "POSTRE CUMPLEAÑOS") << "the caption stays whole";
    EXPECT_EQ(boton(3)->font().pointSizeF(), tamano) << "a caption that fits keeps its size";
    EXPECT_GT(boton(1)->font().pointSizeF(), boton(2)->font().pointSizeF()) << "a taller cell holds two lines";
    // Half a point above each fitted size cuts its caption again; the size is put back before the
    // next row.
    for (int row : {1, 2}) {
        QFont mayor = boton(row)->font();
        mayor.setPointSizeF(mayor.pointSizeF() + 0.5);
        boton(row)->setFont(mayor);
        EXPECT_EQ(CeldasCortadas(&grid).size(), 1) << "half a point more is cut: row " << row;
        mayor.setPointSizeF(mayor.pointSizeF() - 0.5);
        boton(row)->setFont(mayor);
    }

    Grid angosta;
    angosta.setMaxCols(1);
    angosta.setMaxRows(1);
    // 60 twips are 4 pixels, too narrow at any size, so the caption stops at half its size, within
    // half a point.
    angosta.setColWidth(1, 60);
    angosta.setButton(1, 1, "POSTRE CUMPLEAÑOS");
    angosta.fitFontToWidth(1, 1);
    const double menor = angosta.findChildren<QPushButton*>().first()->font().pointSizeF();
    EXPECT_GE(menor, tamano / 2) << "never below half its size";
    EXPECT_LT(menor, tamano / 2 + 0.5);
}

TEST(Grid, CurrencyCellsShowAmountsAndKeepWhatWasWritten)
{
    Grid grid;
    grid.setMaxCols(3);
    grid.setCurrencyCells(GridBlock::cols(2, 2));  // before the rows: it covers them
    grid.setMaxRows(5);
    grid.setText(1, 1, "12.5");
    grid.setText(2, 1, "1234.5");
    grid.setValue(2, 2, -0.25);
    grid.setValue(2, 3, -0.001);
    grid.setText(2, 4, "Tiempo:");
    EXPECT_FALSE(grid.isCurrency(1, 1));
    EXPECT_TRUE(grid.isCurrency(2, 5));
    // Only a currency cell adds "$" and two decimals to what it shows; text and value keep what
    // was written, and a text that is no number shows as written.
    EXPECT_EQ(grid.shownText(1, 1), "12.5");
    EXPECT_EQ(grid.shownText(2, 1), "$1234.50");
    EXPECT_EQ(grid.text(2, 1), "1234.5");
    EXPECT_EQ(grid.value(2, 1), QVariant(1234.5));
    EXPECT_EQ(grid.shownText(2, 2), "-$0.25");
    EXPECT_EQ(grid.shownText(2, 3), "$0.00") << "no sign on an amount that shows as zero";
    EXPECT_EQ(grid.shownText(2, 4), "Tiempo:");
    EXPECT_EQ(grid.value(2, 4), QVariant("Tiempo:"));
    EXPECT_EQ(grid.shownText(2, 5), "");

    // A later block wins over an earlier one.
    grid.setCurrencyCells(GridBlock::cell(2, 1), {1, ",", true});
    grid.setValue(2, 1, 1234567.25);
    EXPECT_EQ(grid.shownText(2, 1), "$1,234,567.3");
    EXPECT_EQ(grid.shownText(2, 2), "-$0.25");
    grid.resize(400, 200);
    // grab() paints the grid offscreen, running the drawing of its currency cells.
    EXPECT_FALSE(grid.grab().isNull());
}

TEST(Grid, EachCellHasOneKindTheLaterBlockWinningAndButtonsAndHeadersTheirOwn)
{
    Grid grid;
    grid.setMaxCols(4);
    grid.setMaxRows(3);
    // Kinds set by block, the later one winning: cell (4, 2) becomes Currency over Percent, a
    // button cell reports Button, and the headings' row reports Text.
    grid.setCellKind(GridBlock::cols(1, 1), GridCellKind::Date);
    grid.setCellKind(GridBlock::cols(2, 2), GridCellKind::Time);
    grid.setCellKind(GridBlock::cols(3, 4), GridCellKind::Percent);
    grid.setCurrencyCells(GridBlock::cell(4, 2));
    grid.setButton(1, 3, "Pagar");
    const struct {
        int col;
        int row;
        GridCellKind kind;
    } casos[] = {
        {1, 1, GridCellKind::Date},     {2, 1, GridCellKind::Time},   {3, 1, GridCellKind::Percent},
        {4, 2, GridCellKind::Currency}, {4, 3, GridCellKind::Percent}, {1, 3, GridCellKind::Button},
        {3, 0, GridCellKind::Text},  // a caption
    };
    for (const auto& caso : casos)
        EXPECT_EQ(grid.cellKind(caso.col, caso.row), caso.kind) << caso.col << "," << caso.row;
    EXPECT_TRUE(grid.isCurrency(4, 2));
    EXPECT_FALSE(grid.isCurrency(4, 3));

    grid.setText(3, 1, "16");
    grid.setText(1, 1, "05/03/2024");
    EXPECT_EQ(grid.text(3, 1), "16");
    // Percent adds "%" to the shown text only; an empty percent cell shows nothing.
    EXPECT_EQ(grid.shownText(3, 1), "16%");
    EXPECT_EQ(grid.shownText(3, 2), "") << "an empty percent cell shows nothing";
    EXPECT_EQ(grid.shownText(1, 1), "05/03/2024");
    // Text set on the cell afterwards shows it plain again.
    grid.setCellKind(GridBlock::cell(3, 1), GridCellKind::Text);
    EXPECT_EQ(grid.shownText(3, 1), "16");
    grid.resize(400, 200);
    EXPECT_FALSE(grid.grab().isNull());
}

TEST(Grid, CellBordersCoverTheirBlockAndTheRowsAddedLater)
{
    Grid grid;
    grid.setMaxCols(3);
    EXPECT_EQ(grid.cellBorderStyle(1, 1), Qt::NoPen);
    // kAll at every corner covers all cells, rows added later by setMaxRows too; the cell block
    // set after it wins for its cell.
    grid.setCellBorder({GridBlock::kAll, GridBlock::kAll, GridBlock::kAll, GridBlock::kAll}, Qt::black, Qt::DotLine);
    grid.setCellBorder(GridBlock::cell(3, 2), Qt::red, Qt::NoPen);
    grid.setMaxRows(6);
    EXPECT_EQ(grid.cellBorderStyle(1, 6), Qt::DotLine);
    EXPECT_EQ(grid.cellBorderColor(1, 6), QColor(Qt::black));
    EXPECT_EQ(grid.cellBorderStyle(3, 2), Qt::NoPen);
    EXPECT_EQ(grid.cellBorderStyle(3, 3), Qt::DotLine);
    grid.setText(1, 1, "x");
    grid.resize(400, 200);
    EXPECT_FALSE(grid.grab().isNull());
}

TEST(Grid, SumFormulasAddTheNumbersOfTheirBlockAndFollowTheCells)
{
    Grid grid;
    grid.setMaxCols(3);
    // Columns 2 and 3 show amounts with two decimals and "," separators.
    grid.setCurrencyCells(GridBlock::cols(2, 3), {2, ",", true});
    grid.setMaxRows(6);
    grid.setText(1, 1, "BALANCE EFECTIVO");
    grid.setValue(2, 1, 0.1);
    grid.setValue(2, 2, 0.2);
    grid.setText(2, 3, "sin monto");  // a text adds nothing
    grid.setValue(2, 4, 1234.005);
    // Column letters as in a spreadsheet, B for column 2, with rows from 1; the letters may be in
    // either case.
    grid.setFormula(2, 6, "SUM(B1:B4)");
    grid.setFormula(3, 6, "sum(c1:c4)");
    EXPECT_EQ(grid.formula(2, 6), "SUM(B1:B4)");
    EXPECT_EQ(grid.formula(2, 1), "");
    // 0.1 + 0.2 + 1234.005 in ten-thousandths: 1000 + 2000 + 12340050 = 12343050, that is
    // 1234.305; "sin monto" adds nothing.
    EXPECT_EQ(grid.text(2, 6), "1234.305") << "added to the ten-thousandth, not as doubles";
    EXPECT_EQ(grid.value(2, 6), QVariant(1234.305));
    // Shown at two decimals, 1234.305 rounds to 1,234.31.
    EXPECT_EQ(grid.shownText(2, 6), "$1,234.31");
    EXPECT_EQ(grid.cellKind(2, 6), GridCellKind::Currency) << "the cell keeps its kind";
    EXPECT_EQ(grid.text(3, 6), "0") << "an empty block sums to 0";

    // The sum follows its cells; a formula in its own block adds nothing.
    grid.setValue(2, 2, 10);
    // 0.1 + 10 + 1234.005 = 1244.105.
    EXPECT_EQ(grid.text(2, 6), "1244.105");
    // Deleting row 1 moves the formula to row 5 over the cells left: 10 + 1234.005 = 1244.005.
    grid.deleteRows(1, 1);
    EXPECT_EQ(grid.text(2, 5), "1244.005") << "the formula stays on its block, now one row shorter";
    // B1 now holds this formula, replacing its 10; the sum skips B1 itself and B5's formula,
    // leaving 1234.005.
    grid.setFormula(2, 1, "SUM(B1:B5)");
    EXPECT_EQ(grid.text(2, 1), "1234.005");

    // Writing the cell ends its formula; a formula that is no sum shows nothing.
    grid.setText(2, 5, "7");
    EXPECT_EQ(grid.formula(2, 5), "");
    EXPECT_EQ(grid.text(2, 1), "1241.005") << "a plain cell again, it adds";
    grid.setFormula(3, 5, "AVG(B1:B2)");
    EXPECT_EQ(grid.text(3, 5), "");
}

TEST(Grid, DateCellsShowMonthDayYearDigitsAsDayMonthYear)
{
    const struct {
        const char* texto;
        const char* mostrado;
    } casos[] = {{"01312025", "31/01/2025"}, {"12012024", "01/12/2024"}, {"05/03/24", "05/03/24"},
                 {"0131202", "0131202"}, {"0131202a", "0131202a"}, {"", ""}};
    Grid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(1);
    grid.setCellKind(GridBlock::cell(1, 1), GridCellKind::Date);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        grid.setText(1, 1, caso.texto);
        // The same text in a plain text cell shows unchanged.
        grid.setText(2, 1, caso.texto);
        EXPECT_EQ(grid.shownText(1, 1), caso.mostrado);
        EXPECT_EQ(grid.text(1, 1), caso.texto) << "the text kept as written";
        EXPECT_EQ(grid.shownText(2, 1), caso.texto) << "a text cell as it stands";
    }
}

#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <vector>

class QItemSelection;
class QTableWidgetItem;
class GridTable;

// A rectangle of cells, corners included. kAll as a column or row means
// every one of them.
struct GridBlock {
    static constexpr int kAll = -1;
    int col = 1;
    int row = 1;
    int col2 = 1;
    int row2 = 1;

    static GridBlock cell(int col, int row) { return {col, row, col, row}; }
    static GridBlock rows(int row, int row2) { return {kAll, row, kAll, row2}; }
    static GridBlock cols(int col, int col2) { return {col, kAll, col2, kAll}; }
    bool operator==(const GridBlock&) const = default;
    bool contains(int col, int row) const
    {
        return (this->col == kAll || (col >= this->col && col <= col2))
               && (this->row == kAll || (row >= this->row && row <= row2));
    }
};

// How a currency cell shows its amount: "$", the amount with `decimals`
// digits after the point and, with `showSeparator`, `separator` between
// thousands ("$1,234.50"; "-$0.25").
struct GridCurrency {
    int decimals = 2;
    QString separator = QStringLiteral(",");
    bool showSeparator = false;
    bool operator==(const GridCurrency&) const = default;
};

// What a cell holds, which tells how it shows and prints: a date, a time,
// an amount ("$" and decimals), a percent ("%" after it) and a number are
// shown right-aligned; a button is a pressable caption (setButton).
enum class GridCellKind { Text, Date, Time, Button, Currency, Percent, Number };

// The station's grid: the lists of every screen. Cells are addressed as
// (column, row), both counting from 1; row 0 is the column header and
// column 0 the row header. Sizes are in twips. A recordset can be shown
// (bind); unbinding keeps its rows as plain cells. Cells are not edited in
// place.
class Grid : public QWidget {
    Q_OBJECT
public:
    // How touching cells selects them.
    enum class Selection {
        None,         // touching only makes the cell the active one
        Cells,        // a block of cells, dragged or extended (the default)
        Row,          // one whole row
        MultiRow,     // each touch adds or removes a whole row
        ExtendedRows  // whole rows, extended with Shift and Ctrl
    };

    explicit Grid(QWidget* parent = nullptr);

    // Contents
    // A recordset's rows (or those of anything with fieldNames() and rows())
    // in order, column 1 = first field, headers = field names.
    template <typename Recordset>
    void bind(const Recordset& recordset) { bind(recordset.fieldNames(), recordset.rows()); }
    void bind(const QStringList& fieldNames, const std::vector<std::vector<QVariant>>& rows);
    void unbind();                               // the rows shown stay
    bool isBound() const { return bound_; }
    int maxRows() const;
    void setMaxRows(int rows);  // 0 empties the grid; more rows come empty
    int maxCols() const;
    void setMaxCols(int cols);
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);
    // The plain value behind the shown text: a bound field's own value, else the text.
    QVariant value(int col, int row) const;
    void setValue(int col, int row, const QVariant& value);
    void insertRows(int row, int count);  // empty rows before `row`
    void deleteRows(int row, int count);  // later rows move up; maxRows drops by the rows removed
    // The row's cells as text, separated by TAB.
    QString clip(int row) const;
    // Formula cells: "SUM(B1:B4)" (column letters, rows from 1) holds the sum
    // of the numbers of that block, to the ten-thousandth, kept up to date as
    // cells change; a cell without a number, or with a formula, adds nothing.
    // The cell keeps its kind (a currency cell shows the sum as an amount);
    // text() and value() give the sum, empty for a formula it cannot read.
    // Writing the cell's text or value ends its formula.
    void setFormula(int col, int row, const QString& formula);
    QString formula(int col, int row) const;  // empty for any other cell
    // The first row after `afterRow`, up to `lastRow` (kAll: the last), whose text in `col` is `text`; -1 when none.
    int searchCol(int col, const QString& text, int afterRow = 0, int lastRow = GridBlock::kAll) const;

    // Button cells: a pressable button with a caption, wrapped at its blanks
    // within the button; pressing it emits ButtonClicked.
    void setButton(int col, int row, const QString& caption);
    bool isButton(int col, int row) const;
    QString buttonText(int col, int row) const;

    // Cell types and borders, given to a block: kAll (every row or column)
    // covers the rows and columns added later too; a later block wins.
    // A currency cell keeps the text written (text()), shows it as an amount
    // and gives it as a double (value()); a text that is not a number shows as it is.
    // A percent cell keeps its text too and shows it followed by "%".
    void setCellKind(const GridBlock& block, GridCellKind kind);  // a currency block takes the default format
    void setCurrencyCells(const GridBlock& block, const GridCurrency& format = {});
    // Button for a button cell, else the kind of the last block holding the
    // cell; Text without one, and for the headers' captions.
    GridCellKind cellKind(int col, int row) const;
    bool isCurrency(int col, int row) const;
    // The text a currency, percent or date ("mmddyyyy" as "dd/mm/yyyy") cell
    // shows; any other cell's text.
    QString shownText(int col, int row) const;
    // Each cell of the block outlined in `color`, drawn with `style`.
    void setCellBorder(const GridBlock& block, const QColor& color, Qt::PenStyle style);
    // The outline of the cell: its colour and style, Qt::NoPen without one.
    Qt::PenStyle cellBorderStyle(int col, int row) const;
    QColor cellBorderColor(int col, int row) const;

    // Current cell and selection
    int activeCol() const;  // 0 when no cell was touched
    int activeRow() const;
    void setActiveCell(int col, int row);  // the selection stays as it is
    void setSelectionKind(Selection kind);
    void addSelection(const GridBlock& block);
    void removeSelection(const GridBlock& block);
    void clearSelection();
    bool isRowSelected(int row) const;
    // The selected blocks, in the order they were selected.
    QList<GridBlock> selectionBlocks() const;

    // The control's Tag: a text its screen keeps with it.
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Scrolling, a row at a time. The first data row wholly in view (a row
    // cut at the top of the view is not counted), never below 1.
    int topRow() const;
    // `row` (kept between 1 and the last row) first in view, or the rows as
    // far down as the last row, whole at the bottom of the view, lets; asked
    // while the grid is hidden, applied when it shows.
    void setTopRow(int row);
    // The shown rows wholly in view; at least 1 while the grid shows a row.
    int rowsInView() const;
    // Whether a shown row below the view remains: the last is not whole in view.
    bool rowsBelowView() const;
    // Paging: the first row in view `rows` further down while a row below
    // the view remains, up to where the last row reads whole at the bottom,
    // never past it into a blank view; `rows` further up, to row 1 at most.
    void scrollDown(int rows);
    void scrollUp(int rows);

    // Looks
    void setBackColor(const QColor& color);          // cells without a colour of their own
    void setGrayAreaBackColor(const QColor& color);  // the area outside the cells
    void setBlockForeColor(const GridBlock& block, const QColor& color);
    void setBlockBackColor(const GridBlock& block, const QColor& color);
    void setBlockFont(const GridBlock& block, const QFont& font);
    QColor foreColor(int col, int row) const;
    QColor backColor(int col, int row) const;
    QFont cellFont(int col, int row) const;
    void setColHeadersVisible(bool visible);
    void setRowHeadersVisible(bool visible);
    void setGridLinesVisible(bool visible);
    void setScrollBarsVisible(bool visible);
    void setBorderVisible(bool visible);
    void setColHidden(int col, bool hidden);
    bool isColHidden(int col) const;
    void setRowHidden(int row, bool hidden);
    bool isRowHidden(int row) const;

    // Sizes, in twips; column 0 and row 0 are the headers.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    // GridBlock::kAll as the row sets every row, those added later too.
    void setRowHeight(int row, int twips);
    // The height that the cell's text needs, wrapped within its column.
    int textHeight(int col, int row) const;
    // The tallest textHeight of the row's shown cells.
    int textRowHeight(int row) const;
    // The width that the cell's text needs on one line, its margins included:
    // the text as shown (an amount with its "$"), a button's whole caption.
    int textWidth(int col, int row) const;
    // The widest textWidth of the column, its shown heading's caption and
    // its hidden rows included.
    int colTextWidth(int col) const;
    // Widens the column, when needed, to its longest text, so that every
    // text of it reads whole.
    void fitColWidth(int col);
    // The width a column needs for a text `textWidth` wide to read whole in it.
    static int colWidthForText(int textWidth);
    // The width the shown columns can fill without a horizontal scroll bar:
    // the grid's inside its border and row header, less the vertical scroll
    // bar while the rows do not all fit in its height.
    int viewWidth() const;
    // Each column of `widths` (column, twips) at its width, widened where its
    // heading or a value would not read whole, and `restCol` taking what they
    // leave of `width`, never less than its texts need.
    void fitColWidths(const QList<QPair<int, int>>& widths, int restCol, int width);
    // Every shown column as wide as its heading and texts need, and at least
    // as wide as `widths` gives it (column, twips), `restCol` (0: none) also
    // taking what they leave of viewWidth(); when together they need more,
    // the grid's font comes down half a point at a time, to half its size at
    // most, until they fit: a list that shows every column of its rows,
    // whole, without a horizontal scroll bar. Each fit starts from the font
    // the grid had before it was fitted.
    void fitColsToView(int restCol = 0, const QList<QPair<int, int>>& widths = {});
    // Makes the cell's font smaller, half a point at a time down to half its
    // size, until its text fits its column on one line; a button's, until
    // its caption, wrapped at its blanks, fits the button.
    void fitFontToWidth(int col, int row);

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    void ButtonClicked(int col, int row);

private:
    QTableWidgetItem* item(int col, int row);  // created when missing
    const QTableWidgetItem* itemOrNull(int col, int row) const;
    QList<QTableWidgetItem*> blockItems(const GridBlock& block);

    QItemSelection blockSelection(const GridBlock& block) const;
    // Writes every formula cell's sum again.
    void recalculate();


    GridTable* table_;
    QFont designFont_;                 // the grid's font before fitColsToView made it smaller
    std::optional<QFont> fittedFont_;  // the font it gave
    bool bound_ = false;
    bool hasFormulas_ = false;
    QString tag_;
};

/*
 * Shows a spreadsheet-like table on top of GridTable, a QTableWidget, addressed by 1-based column
 * and row, where row 0 and column 0 are the header captions. A cell keeps its shown text and, in
 * kGridValueRole, the value it was given. A SUM formula in kGridFormulaRole is recomputed by
 * recalculate after each change to cells or rows. Cell kinds, currency formats, borders and the
 * cell background are kept by the GridDelegate that the table paints and measures with. Sizes
 * cross the interface in twips and are pixels inside. A setTopRow made while hidden waits in
 * pendingTopRow until showEvent.
 */
#include "platform/Grid.h"

#include "platform/Currency.h"
#include "platform/GridCells.h"
#include "platform/Twips.h"
#include "platform/WrappingButton.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Empty for a null value. A date-time at midnight shows its date alone; a double shows up to 15
// significant digits, so 12.5 reads "12.5".
QString textOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0) ? moment.toString("dd/MM/yyyy")
                                            : moment.toString("dd/MM/yyyy HH:mm:ss");
    }
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

// A column's letters as its number: A 1, Z 26, AA 27.
int columnOfLetters(const QString& letters)
{
    int col = 0;
    for (const QChar letter : letters)
        col = col * 26 + (letter.toUpper().unicode() - 'A' + 1);
    return col;
}

} // namespace

// The table inside the grid; it lends the grid its item measuring.
class GridTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    GridDelegate* delegate = nullptr;
    // A 1-based row number; 0 when nothing is waiting.
    int pendingTopRow = 0;  // asked while hidden, applied when shown

    int cellTextHeight(int row, int col) const
    {
        const QModelIndex index = model()->index(row, col);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // The column's width with no height limit and wrapping on, so the hint's height is that of
        // the wrapped text.
        option.rect = QRect(0, 0, columnWidth(col), QWIDGETSIZE_MAX);
        option.features |= QStyleOptionViewItem::WrapText;
        return itemDelegateForIndex(index)->sizeHint(option, index).height();
    }

    // A text is as wide in any cell with its font (the cells hold no icon
    // nor check box): it is laid out once, a list's amounts and names
    // repeating, then looked up while the grid keeps its font.
    mutable QHash<std::pair<QString, QFont>, int> textWidths;
    mutable QFont textWidthsFont;
    int cellTextWidth(int row, int col) const
    {
        constexpr qsizetype kMostKept = 4096;
        const QModelIndex index = model()->index(row, col);
        const QVariant own = index.data(Qt::FontRole);
        // Keyed by the text as shown and by the cell's own font, else the grid's font.
        const std::pair<QString, QFont> key(delegate->shown(index), own.isValid() ? own.value<QFont>() : font());
        // A new grid font makes every stored width stale; the 4096 limit keeps the cache from
        // growing without bound.
        if (textWidthsFont != font() || textWidths.size() >= kMostKept) {
            textWidths.clear();
            textWidthsFont = font();
        }
        if (const auto known = textWidths.constFind(key); known != textWidths.cend())
            return *known;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Wrapping is off, so the hint is the width of the text on one line.
        option.features &= ~QStyleOptionViewItem::WrapText;
        const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
        textWidths.insert(key, width);
        return width;
    }

    // The view scrolls only to a cell of a shown column and row: `row`, else
    // the first shown row after it, else the last shown row before it.
    void scrollToRow(int row)
    {
        int col = 0;
        // Finds the first shown column; with none, nothing is scrolled.
        while (col < columnCount() && isColumnHidden(col))
            ++col;
        int shown = row;
        while (shown < rowCount() && isRowHidden(shown))
            ++shown;
        // Past the last row, falls back to the last shown row, which is -1 when every row is
        // hidden.
        if (shown == rowCount())
            shown = lastShownRow();
        if (shown >= 0 && col < columnCount())
            scrollTo(model()->index(shown, col), QAbstractItemView::PositionAtTop);
    }

    int lastShownRow() const
    {
        int row = rowCount() - 1;
        while (row >= 0 && isRowHidden(row))
            --row;
        return row;
    }

    // The scroll range and row places as the rows stand now, not as they
    // stood at the last layout (rows added, removed or resized since).
    void layoutNow()
    {
        if (!isVisible())
            return;
        // Runs the pending item layout now, then updates the scroll bars and headers, so rowAt and
        // rowViewportPosition see the current rows.
        executeDelayedItemsLayout();
        updateGeometries();
    }

    // The first row wholly in view (a row cut at the top is skipped), from
    // 0; -1 without shown rows.
    int firstWholeRow()
    {
        // While hidden, the pending 1-based top row answers, capped at the row count and turned
        // 0-based.
        if (pendingTopRow > 0)
            return std::min(pendingTopRow, rowCount()) - 1;
        layoutNow();
        const int row = rowAt(0);
        // No row sits at the top edge because the rows end above it, so the last shown row stands
        // in.
        if (row < 0)
            return lastShownRow();
        // A negative position means the row is cut at the top; the next shown row is taken, or
        // this row when none follows.
        if (rowViewportPosition(row) >= 0)
            return row;
        int next = row + 1;
        while (next < rowCount() && isRowHidden(next))
            ++next;
        return next < rowCount() ? next : row;
    }

    // The last row wholly in view, from 0, counting down the view from the
    // first whole row (from the top of the view while the grid is hidden);
    // the first whole row itself when even it does not fit.
    int lastWholeRow()
    {
        const int first = firstWholeRow();
        if (first < 0)
            return -1;
        const int height = viewport()->height();
        // While hidden, rows are counted from the top of the view; while shown, from where the
        // first whole row sits.
        int bottom = pendingTopRow > 0 ? 0 : std::max(rowViewportPosition(first), 0);
        int last = first;
        for (int row = first; row < rowCount(); ++row) {
            if (isRowHidden(row))
                continue;
            bottom += rowHeight(row);
            // Example: a 100-pixel view with rows of 30 starting at 0. Rows 0 to 2 end at 90 and
            // row 3 would end at 120, so row 2 is the last whole row.
            if (bottom > height)
                break;
            last = row;
        }
        return last;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QTableWidget::showEvent(event);
        if (pendingTopRow > 0) {
            // Lays the rows out first, so the scroll lands on their real places.
            doItemsLayout();
            scrollToRow(pendingTopRow - 1);
            pendingTopRow = 0;
        }
    }
};

Grid::Grid(QWidget* parent) : QWidget(parent), table_(new GridTable(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    // The table owns the delegate; the pointer is kept for its lists and lookups.
    table_->delegate = new GridDelegate(table_);
    table_->setItemDelegate(table_->delegate);
    // Cells change only through the grid's methods, never by editing in place.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setWordWrap(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFocusProxy(table_);
    // The headers keep their own grey whatever colour the screen behind takes.
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    table_->setPalette(palette);

    // The signals give the column first and use 1-based numbers; a header click gives row 0 or
    // column 0.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int col) { emit Click(col + 1, row + 1); });
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { emit DblClick(col + 1, row + 1); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { emit Click(col + 1, 0); });
    connect(table_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { emit Click(0, row + 1); });
}

// ---- contents

void Grid::bind(const QStringList& fieldNames, const std::vector<std::vector<QVariant>>& rows)
{
    const int columns = static_cast<int>(fieldNames.size());
    // Setting the rows to 0 first drops every old cell before the columns change and the new rows
    // come in.
    setMaxRows(0);
    setMaxCols(columns);
    setMaxRows(static_cast<int>(rows.size()));
    table_->setHorizontalHeaderLabels(fieldNames);
    // A short row leaves its last cells unwritten; values beyond the field count are dropped.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < columns && col < static_cast<int>(rows[row].size()); ++col)
            setValue(col + 1, row + 1, rows[row][col]);
    bound_ = true;
}

void Grid::unbind()
{
    bound_ = false;
}

int Grid::maxRows() const { return table_->rowCount(); }
void Grid::setMaxRows(int rows)
{
    table_->setRowCount(std::max(rows, 0));
    // With no rows, no formula cell can remain, so recalculate can stop looking.
    hasFormulas_ = hasFormulas_ && rows > 0;
    recalculate();
}
int Grid::maxCols() const { return table_->columnCount(); }
void Grid::setMaxCols(int cols) { table_->setColumnCount(std::max(cols, 0)); }

QString Grid::text(int col, int row) const
{
    // Row 0 and column 0 read the header captions; cell (0, 0) and any unwritten cell read empty.
    if (row == 0 && col > 0)
        return table_->model()->headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0 && row > 0)
        return table_->model()->headerData(row - 1, Qt::Vertical).toString();
    const QTableWidgetItem* cell = itemOrNull(col, row);
    return cell ? cell->text() : QString();
}

void Grid::setText(int col, int row, const QString& text)
{
    if (text.isEmpty() && col >= 1 && row >= 1 && !itemOrNull(col, row))
        return;  // a cell never written reads empty already
    if (QTableWidgetItem* cell = item(col, row)) {
        // Drops the formula and the given value, so value() and recalculate read the new text.
        cell->setData(kGridFormulaRole, {});
        cell->setData(kGridValueRole, {});
        cell->setText(text);
        recalculate();
    }
}

QVariant Grid::value(int col, int row) const
{
    const QTableWidgetItem* cell = itemOrNull(col, row);
    // An unwritten cell reads as an empty string, not as a null value.
    if (!cell)
        return QString();
    // A currency cell with text gives the amount gridAmountOf reads from it, when it reads one;
    // otherwise the given value, else the text.
    if (isCurrency(col, row) && !cell->text().isEmpty())
        if (const std::optional<double> amount = gridAmountOf(table_->model()->index(row - 1, col - 1)))
            return *amount;
    const QVariant value = cell->data(kGridValueRole);
    return value.isValid() ? value : QVariant(cell->text());
}

void Grid::setValue(int col, int row, const QVariant& value)
{
    if (QTableWidgetItem* cell = item(col, row)) {
        cell->setData(kGridFormulaRole, {});
        cell->setText(textOf(value));
        // The value is kept as given and its text serves only for showing; value() returns the
        // value.
        cell->setData(kGridValueRole, value);
        recalculate();
    }
}

void Grid::setFormula(int col, int row, const QString& formula)
{
    if (QTableWidgetItem* cell = item(col, row)) {
        // The formula is kept beside the text, which recalculate then overwrites with the result.
        cell->setData(kGridFormulaRole, formula);
        hasFormulas_ = true;
        recalculate();
    }
}

QString Grid::formula(int col, int row) const
{
    const QTableWidgetItem* cell = itemOrNull(col, row);
    return cell ? cell->data(kGridFormulaRole).toString() : QString();
}

void Grid::recalculate()
{
    if (!hasFormulas_)
        return;
    // Only a SUM of a rectangle such as "SUM(A1:B3)" is understood, in any letter case and with
    // spaces around the parts; any other formula blanks its cell.
    static const QRegularExpression sum(QStringLiteral(R"(^\s*SUM\(\s*([A-Z]+)(\d+)\s*:\s*([A-Z]+)(\d+)\s*\)\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (int row = 1; row <= maxRows(); ++row)
        for (int col = 1; col <= maxCols(); ++col) {
            QTableWidgetItem* cell = table_->item(row - 1, col - 1);
            if (!cell || !cell->data(kGridFormulaRole).isValid())
                continue;
            const QRegularExpressionMatch parts = sum.match(cell->data(kGridFormulaRole).toString());
            if (!parts.hasMatch()) {
                cell->setData(kGridValueRole, {});
                cell->setText({});
                continue;
            }
            const int col1 = columnOfLetters(parts.captured(1));
            const int col2 = columnOfLetters(parts.captured(3));
            const int row1 = parts.captured(2).toInt();
            const int row2 = parts.captured(4).toInt();
            Currency total;
            // The corners may come in either order; the range stops at the grid's last row and
            // column.
            for (int r = std::min(row1, row2); r <= std::max(row1, row2) && r <= maxRows(); ++r)
                for (int c = std::min(col1, col2); c <= std::max(col1, col2) && c <= maxCols(); ++c) {
                    // Formula cells are left out, so a sum never counts another sum or itself.
                    if (!formula(c, r).isEmpty())
                        continue;
                    bool number = false;
                    // A text cell counts when its text reads as a number: "2.5" does, "abc" does
                    // not.
                    const double amount = value(c, r).toDouble(&number);
                    if (!number)
                        continue;
                    try {
                        // Adding in Currency rounds each term to ten-thousandths, so 0.1 plus 0.2
                        // totals exactly 3000 units, that is 0.3.
                        total += Currency::fromDouble(amount);
                    } catch (const CurrencyRangeError&) {
                        // Too large to add: it adds nothing.
                    }
                }
            cell->setData(kGridValueRole, total.toDouble());
            cell->setText(textOf(total.toDouble()));
        }
}

void Grid::insertRows(int row, int count)
{
    // Row 0 or less inserts at the top, and a row past the end appends: with 5 rows, row 9 inserts
    // at index 5.
    const int at = std::clamp(row, 1, maxRows() + 1) - 1;
    for (int i = 0; i < count; ++i)
        table_->insertRow(at);
    recalculate();
}

void Grid::deleteRows(int row, int count)
{
    if (row < 1)
        return;
    // Removes at the same index each time as the next row moves up into it, and stops at the end.
    for (int i = 0; i < count && row <= maxRows(); ++i)
        table_->removeRow(row - 1);
    recalculate();
}

QString Grid::clip(int row) const
{
    QStringList cells;
    for (int col = 1; col <= maxCols(); ++col)
        cells << text(col, row);
    // The tab-separated texts of every column; row 0 gives the captions.
    return cells.join('\t');
}

int Grid::searchCol(int col, const QString& text, int afterRow, int lastRow) const
{
    // kAll searches to the last row; a larger lastRow is capped at it.
    const int last = lastRow == GridBlock::kAll ? maxRows() : std::min(lastRow, maxRows());
    // Starts after afterRow, so 0 searches from row 1. The match is exact and case-sensitive, and
    // the result is -1 when nothing matches.
    for (int row = std::max(afterRow + 1, 1); row <= last; ++row)
        if (this->text(col, row) == text)
            return row;
    return -1;
}

// ---- button cells

void Grid::setButton(int col, int row, const QString& caption)
{
    if (col < 1 || row < 1 || col > maxCols() || row > maxRows())
        return;
    auto* button = qobject_cast<QPushButton*>(table_->cellWidget(row - 1, col - 1));
    // A cell that already has a button only gets the new caption.
    if (!button) {
        button = new WrappingButton;
        // The table keeps the keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        // A persistent index follows the cell when rows or columns move, and becomes invalid when
        // the cell is removed.
        const QPersistentModelIndex index(table_->model()->index(row - 1, col - 1));
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (!index.isValid())
                return;
            // The cell is made current before the signal, so activeCol and activeRow name the
            // button's cell.
            table_->setCurrentCell(index.row(), index.column());
            emit ButtonClicked(index.column() + 1, index.row() + 1);
        });
        table_->setCellWidget(row - 1, col - 1, button);
    }
    button->setText(caption);
}

bool Grid::isButton(int col, int row) const
{
    return qobject_cast<QPushButton*>(table_->cellWidget(row - 1, col - 1)) != nullptr;
}

QString Grid::buttonText(int col, int row) const
{
    const auto* button = qobject_cast<QPushButton*>(table_->cellWidget(row - 1, col - 1));
    return button ? button->text() : QString();
}

// ---- cell types and borders

void Grid::setCellKind(const GridBlock& block, GridCellKind kind)
{
    // The entry is appended, not replaced; the delegate picks the entry for each cell, and the
    // repaint shows the result.
    table_->delegate->types.append({block, kind, {}});
    table_->viewport()->update();
}

void Grid::setCurrencyCells(const GridBlock& block, const GridCurrency& format)
{
    table_->delegate->types.append({block, GridCellKind::Currency, format});
    table_->viewport()->update();
}

GridCellKind Grid::cellKind(int col, int row) const
{
    if (col < 1 || row < 1)
        return GridCellKind::Text;  // the headers hold captions
    // A button cell widget overrides any kind given by block.
    return isButton(col, row) ? GridCellKind::Button : table_->delegate->kindOf(col, row);
}

bool Grid::isCurrency(int col, int row) const
{
    return table_->delegate->currencyOf(col, row) != nullptr;
}

QString Grid::shownText(int col, int row) const
{
    // Unwritten cells, header captions included, take the plain text path.
    if (!itemOrNull(col, row))
        return text(col, row);
    return table_->delegate->shown(table_->model()->index(row - 1, col - 1));
}

void Grid::setCellBorder(const GridBlock& block, const QColor& color, Qt::PenStyle style)
{
    table_->delegate->borders.append({block, color, style});
    table_->viewport()->update();
}

Qt::PenStyle Grid::cellBorderStyle(int col, int row) const
{
    const GridBorder* border = table_->delegate->borderOf(col, row);
    return border ? border->style : Qt::NoPen;
}

QColor Grid::cellBorderColor(int col, int row) const
{
    const GridBorder* border = table_->delegate->borderOf(col, row);
    return border ? border->color : QColor();
}

// ---- current cell and selection

int Grid::activeCol() const { return table_->currentColumn() + 1; }
// Qt's -1 for no current row becomes 0.
int Grid::activeRow() const { return table_->currentRow() + 1; }

void Grid::setActiveCell(int col, int row)
{
    // NoUpdate moves the current cell and leaves the selection as it is.
    table_->selectionModel()->setCurrentIndex(table_->model()->index(row - 1, col - 1), QItemSelectionModel::NoUpdate);
}

void Grid::setSelectionKind(Selection kind)
{
    // Every kind except Cells selects whole rows.
    const bool rows = kind != Selection::Cells;
    table_->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    switch (kind) {
    case Selection::None:
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        break;
    case Selection::Cells:
    case Selection::ExtendedRows:
        table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        break;
    case Selection::Row:
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        break;
    case Selection::MultiRow:
        table_->setSelectionMode(QAbstractItemView::MultiSelection);
        break;
    }
}

QItemSelection Grid::blockSelection(const GridBlock& block) const
{
    // An empty grid has no index to build a range from.
    if (maxRows() == 0 || maxCols() == 0)
        return {};
    // kAll on a side reaches that edge of the grid; the block's numbers are turned 0-based.
    const int left = block.col == GridBlock::kAll ? 0 : block.col - 1;
    const int right = block.col2 == GridBlock::kAll ? maxCols() - 1 : block.col2 - 1;
    const int top = block.row == GridBlock::kAll ? 0 : block.row - 1;
    const int bottom = block.row2 == GridBlock::kAll ? maxRows() - 1 : block.row2 - 1;
    return QItemSelection(table_->model()->index(top, left), table_->model()->index(bottom, right));
}

void Grid::addSelection(const GridBlock& block)
{
    table_->selectionModel()->select(blockSelection(block), QItemSelectionModel::Select);
}

void Grid::removeSelection(const GridBlock& block)
{
    table_->selectionModel()->select(blockSelection(block), QItemSelectionModel::Deselect);
}

bool Grid::isRowSelected(int row) const
{
    return row >= 1 && row <= maxRows() && table_->selectionModel()->isRowSelected(row - 1, QModelIndex());
}

void Grid::clearSelection()
{
    table_->clearSelection();
}

QList<GridBlock> Grid::selectionBlocks() const
{
    QList<GridBlock> blocks;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection())
        blocks << GridBlock{range.left() + 1, range.top() + 1, range.right() + 1, range.bottom() + 1};
    return blocks;
}

// ---- scrolling

int Grid::topRow() const
{
    // With no shown rows, the answer is row 1.
    return std::max(table_->firstWholeRow(), 0) + 1;
}

void Grid::setTopRow(int row)
{
    // Clamped to 1 through the row count, so an empty grid gives 1; while hidden, the row waits in
    // pendingTopRow until showEvent.
    const int top = std::clamp(row, 1, std::max(maxRows(), 1));
    if (!table_->isVisible()) {
        table_->pendingTopRow = top;
        return;
    }
    // Layout comes first, so a row just added has a place to scroll to.
    table_->layoutNow();
    table_->scrollToRow(top - 1);
}

int Grid::rowsInView() const
{
    const int first = table_->firstWholeRow();
    if (first < 0)
        return 0;
    const int last = table_->lastWholeRow();
    int rows = 0;
    // Hidden rows between the first and last whole rows are not counted.
    for (int row = first; row <= last; ++row)
        rows += table_->isRowHidden(row) ? 0 : 1;
    return rows;
}

bool Grid::rowsBelowView() const
{
    return table_->lastWholeRow() < table_->lastShownRow();
}

void Grid::scrollDown(int rows)
{
    // Scrolls only while rows lie below the view; setTopRow caps the row at the end.
    if (rowsBelowView())
        setTopRow(topRow() + rows);
}

void Grid::scrollUp(int rows)
{
    setTopRow(std::max(topRow() - rows, 1));
}

// ---- looks

void Grid::setBackColor(const QColor& color)
{
    // Kept in the delegate; backColor reports it for cells without their own colour.
    table_->delegate->cellBack = color;
    table_->viewport()->update();
}

void Grid::setGrayAreaBackColor(const QColor& color)
{
    QPalette palette = table_->palette();
    // Base fills the view where there are no cells; backColor reports it for cells with neither
    // their own colour nor a cell background.
    palette.setColor(QPalette::Base, color);
    table_->setPalette(palette);
}

void Grid::setBlockForeColor(const GridBlock& block, const QColor& color)
{
    for (QTableWidgetItem* cell : blockItems(block))
        cell->setForeground(color);
}

void Grid::setBlockBackColor(const GridBlock& block, const QColor& color)
{
    for (QTableWidgetItem* cell : blockItems(block))
        cell->setBackground(color);
}

void Grid::setBlockFont(const GridBlock& block, const QFont& font)
{
    for (QTableWidgetItem* cell : blockItems(block))
        cell->setFont(font);
}

QColor Grid::foreColor(int col, int row) const
{
    const QTableWidgetItem* cell = itemOrNull(col, row);
    const QVariant color = cell ? cell->data(Qt::ForegroundRole) : QVariant();
    // A cell without its own colour reports the palette's text colour.
    return color.isValid() ? color.value<QBrush>().color() : table_->palette().color(QPalette::Text);
}

QColor Grid::backColor(int col, int row) const
{
    const QTableWidgetItem* cell = itemOrNull(col, row);
    const QVariant color = cell ? cell->data(Qt::BackgroundRole) : QVariant();
    if (color.isValid())
        return color.value<QBrush>().color();
    // The cell's own colour, else the delegate's cell background, else the palette's Base.
    return table_->delegate->cellBack.isValid() ? table_->delegate->cellBack : table_->palette().color(QPalette::Base);
}

QFont Grid::cellFont(int col, int row) const
{
    const QTableWidgetItem* cell = itemOrNull(col, row);
    const QVariant font = cell ? cell->data(Qt::FontRole) : QVariant();
    // The cell's own font, else the table's font.
    return font.isValid() ? font.value<QFont>() : table_->font();
}

void Grid::setColHeadersVisible(bool visible) { table_->horizontalHeader()->setVisible(visible); }
void Grid::setRowHeadersVisible(bool visible) { table_->verticalHeader()->setVisible(visible); }
void Grid::setGridLinesVisible(bool visible) { table_->setShowGrid(visible); }

void Grid::setScrollBarsVisible(bool visible)
{
    const auto policy = visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    table_->setHorizontalScrollBarPolicy(policy);
    table_->setVerticalScrollBarPolicy(policy);
}

void Grid::setBorderVisible(bool visible)
{
    table_->setFrameShape(visible ? QFrame::StyledPanel : QFrame::NoFrame);
}

void Grid::setColHidden(int col, bool hidden) { table_->setColumnHidden(col - 1, hidden); }
bool Grid::isColHidden(int col) const { return table_->isColumnHidden(col - 1); }
void Grid::setRowHidden(int row, bool hidden) { table_->setRowHidden(row - 1, hidden); }
bool Grid::isRowHidden(int row) const { return table_->isRowHidden(row - 1); }

// ---- sizes

int Grid::colWidth(int col) const
{
    const int pixels = col == 0 ? table_->verticalHeader()->width() : table_->columnWidth(col - 1);
    // Column 0 is the row header; widths are returned in twips.
    return twips::fromPixels(pixels);
}

void Grid::setColWidth(int col, int twipsWide)
{
    if (col == 0)
        table_->verticalHeader()->setFixedWidth(twips::toPixels(twipsWide));
    else
        table_->setColumnWidth(col - 1, twips::toPixels(twipsWide));
}

int Grid::rowHeight(int row) const
{
    // Row 0 is the column header.
    const int pixels = row == 0 ? table_->horizontalHeader()->height() : table_->rowHeight(row - 1);
    return twips::fromPixels(pixels);
}

void Grid::setRowHeight(int row, int twipsHigh)
{
    // A row takes the height asked, even below the style's smallest.
    QHeaderView* rows = table_->verticalHeader();
    // Lowers the header's smallest section size, to no less than 1 pixel, so a small height is not
    // raised back up.
    if (row != 0 && twips::toPixels(twipsHigh) < rows->minimumSectionSize())
        rows->setMinimumSectionSize(std::max(twips::toPixels(twipsHigh), 1));
    // kAll sets the default for rows added later and the height of every current row.
    if (row == GridBlock::kAll) {
        table_->verticalHeader()->setDefaultSectionSize(twips::toPixels(twipsHigh));
        for (int each = 0; each < maxRows(); ++each)
            table_->setRowHeight(each, twips::toPixels(twipsHigh));
    } else if (row == 0)
        table_->horizontalHeader()->setFixedHeight(twips::toPixels(twipsHigh));
    else
        table_->setRowHeight(row - 1, twips::toPixels(twipsHigh));
}

int Grid::textHeight(int col, int row) const
{
    // Outside the grid, headers included, the answer is 0.
    if (col < 1 || row < 1 || col > maxCols() || row > maxRows())
        return 0;
    return twips::fromPixels(table_->cellTextHeight(row - 1, col - 1));
}

int Grid::textWidth(int col, int row) const
{
    if (col < 1 || row < 1 || col > maxCols() || row > maxRows())
        return 0;
    if (const auto* button = qobject_cast<QPushButton*>(table_->cellWidget(row - 1, col - 1))) {
        const QStyle* style = button->style();
        // A button's width is its caption's advance plus a margin and a frame on each side.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                 + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return twips::fromPixels(button->fontMetrics().horizontalAdvance(button->text()) + margins);
    }
    return twips::fromPixels(table_->cellTextWidth(row - 1, col - 1));
}

int Grid::colTextWidth(int col) const
{
    if (col < 1 || col > maxCols())
        return 0;
    const QHeaderView* header = table_->horizontalHeader();
    // A shown header's caption counts too.
    int widest = header->isHidden() ? 0 : twips::fromPixels(std::max(header->sectionSizeHint(col - 1), 0));
    for (int row = 1; row <= maxRows(); ++row)
        widest = std::max(widest, textWidth(col, row));
    return widest;
}

void Grid::fitColWidth(int col)
{
    // Widens the column to fit its text and never narrows it.
    setColWidth(col, std::max(colWidth(col), colWidthForText(colTextWidth(col))));
}

int Grid::colWidthForText(int textWidth)
{
    constexpr int kGridLine = 1;  // pixels, taken from the cell's right
    // Example: a 1200-twip text asks for 1200 plus the twips of one pixel.
    return textWidth + twips::fromPixels(kGridLine);
}

int Grid::viewWidth() const
{
    // The headers' sizes as the table lays them out, also before it is shown.
    const QHeaderView* columns = table_->horizontalHeader();
    const QHeaderView* rows = table_->verticalHeader();
    // Measured from size hints clamped to the headers' limits, since the real sizes are set only
    // once the table lays out.
    const int headerHigh = columns->isHidden() ? 0
                                               : std::clamp(columns->sizeHint().height(), columns->minimumHeight(),
                                                            columns->maximumHeight());
    const int headerWide =
        rows->isHidden() ? 0 : std::clamp(rows->sizeHint().width(), rows->minimumWidth(), rows->maximumWidth());
    const int border = 2 * table_->frameWidth();
    const Qt::ScrollBarPolicy policy = table_->verticalScrollBarPolicy();
    // The vertical bar counts when it is always on, or when the rows' total height is more than
    // the room below the column header.
    const bool scrollBar = policy == Qt::ScrollBarAlwaysOn
                           || (policy == Qt::ScrollBarAsNeeded && rows->length() > height() - border - headerHigh);
    const int bar = scrollBar ? table_->verticalScrollBar()->sizeHint().width() : 0;
    // What remains of the grid's width for the columns.
    return twips::fromPixels(width() - border - headerWide - bar);
}

void Grid::fitColWidths(const QList<QPair<int, int>>& widths, int restCol, int width)
{
    int taken = 0;
    for (const auto& [col, twipsWide] : widths) {
        setColWidth(col, twipsWide);
        fitColWidth(col);
        taken += colWidth(col);
    }
    // The rest column takes what the listed columns left, at least 0, then grows to fit its text.
    setColWidth(restCol, std::max(width - taken, 0));
    fitColWidth(restCol);
}

void Grid::fitColsToView(int restCol, const QList<QPair<int, int>>& widths)
{
    constexpr double kStep = 0.5;  // points
    const auto fitted = [&] {
        int total = 0;
        for (int col = 1; col <= maxCols(); ++col) {
            if (isColHidden(col))
                continue;
            int given = 0;
            for (const auto& [widthCol, twipsWide] : widths)
                if (widthCol == col)
                    given = twipsWide;
            // A column that is not listed starts at 0 and grows to fit its text.
            setColWidth(col, given);
            fitColWidth(col);
            total += colWidth(col);
        }
        return total;
    };
    // A fit starts again from the font the grid had before it was fitted.
    QFont letters = font();
    // If the grid still has the font the last fit set, nothing has changed since; the fit starts
    // again from the font before that fit, so repeated fits do not keep shrinking.
    if (fittedFont_ && *fittedFont_ == letters)
        letters = designFont_;
    designFont_ = letters;
    setFont(letters);
    // Shrinks half a point at a time and never below half the starting size: 10 pt stops at 5.
    const double smallest = letters.pointSizeF() / 2;
    int total = fitted();
    while (total > viewWidth() && letters.pointSizeF() - kStep >= smallest) {
        letters.setPointSizeF(letters.pointSizeF() - kStep);
        setFont(letters);
        total = fitted();
    }
    fittedFont_ = font();
    // Room left over goes to restCol when it names a column.
    if (restCol >= 1 && restCol <= maxCols() && total < viewWidth())
        setColWidth(restCol, colWidth(restCol) + viewWidth() - total);
}

void Grid::fitFontToWidth(int col, int row)
{
    constexpr double kStep = 0.5;  // points
    auto* button = qobject_cast<WrappingButton*>(table_->cellWidget(row - 1, col - 1));
    QFont font = button ? button->font() : cellFont(col, row);
    const double smallest = font.pointSizeF() / 2;
    const QSize cell(table_->columnWidth(col - 1), table_->rowHeight(row - 1));
    // A wrapping button asks captionFits at the cell's size; other cells compare their one-line
    // text width with the column's width.
    const auto fits = [&] { return button ? button->captionFits(font, cell) : textWidth(col, row) <= colWidth(col); };
    while (!fits() && font.pointSizeF() - kStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        // Only this cell gets the smaller font, through its button or its item.
        if (button)
            button->setFont(font);
        else
            setBlockFont(GridBlock::cell(col, row), font);
    }
}

int Grid::textRowHeight(int row) const
{
    // The tallest wrapped text among the shown columns, in twips; a column out of range adds 0.
    int tallest = 0;
    for (int col = 1; col <= maxCols(); ++col)
        if (!isColHidden(col))
            tallest = std::max(tallest, textHeight(col, row));
    return tallest;
}

// ---- cells

QTableWidgetItem* Grid::item(int col, int row)
{
    // Out-of-range positions and the corner (0, 0) give null; otherwise an item is made on first
    // use, header items included.
    if (col < 0 || row < 0 || col > maxCols() || row > maxRows() || (col == 0 && row == 0))
        return nullptr;
    if (row == 0) {
        if (!table_->horizontalHeaderItem(col - 1))
            table_->setHorizontalHeaderItem(col - 1, new QTableWidgetItem);
        return table_->horizontalHeaderItem(col - 1);
    }
    if (col == 0) {
        if (!table_->verticalHeaderItem(row - 1))
            table_->setVerticalHeaderItem(row - 1, new QTableWidgetItem);
        return table_->verticalHeaderItem(row - 1);
    }
    if (!table_->item(row - 1, col - 1))
        table_->setItem(row - 1, col - 1, new QTableWidgetItem);
    return table_->item(row - 1, col - 1);
}

const QTableWidgetItem* Grid::itemOrNull(int col, int row) const
{
    // Never creates an item; headers and unwritten cells give null.
    if (col < 1 || row < 1)
        return nullptr;
    return table_->item(row - 1, col - 1);
}

QList<QTableWidgetItem*> Grid::blockItems(const GridBlock& block)
{
    // Clamps the block to the grid, with kAll reaching the edge.
    const int left = block.col == GridBlock::kAll ? 1 : std::max(block.col, 1);
    const int right = block.col2 == GridBlock::kAll ? maxCols() : std::min(block.col2, maxCols());
    const int top = block.row == GridBlock::kAll ? 1 : std::max(block.row, 1);
    const int bottom = block.row2 == GridBlock::kAll ? maxRows() : std::min(block.row2, maxRows());
    QList<QTableWidgetItem*> cells;
    // Every cell gets an item, so a colour or font set now stays when text arrives later.
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            cells << item(col, row);
    return cells;
}

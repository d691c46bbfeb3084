/*
 * Draws the grid's cells through a styled item delegate, using block lists where the last block
 * holding a cell wins to give each cell a kind, a currency format and a border. For right-aligned
 * kinds, initStyleOption and paint swap the model's text for shown(), so the measured and drawn
 * text match. Model indexes are 0-based and blocks are looked up with 1-based column and row,
 * hence the +1 at every lookup. paint fills the grid's colour first and draws any border last,
 * over the content.
 */
#include "platform/GridCells.h"

#include "platform/Currency.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Prefixes "$" to the absolute amount with decimals clamped to 0..4. For example, -1234567.5 with
// 2 decimals and separator ',' gives "1234567.50", then "1234,567.50", then "1,234,567.50", and
// finally "-$1,234,567.50".
QString currencyText(double amount, const GridCurrency& format)
{
    QString digits;
    try {
        digits = Currency::fromDouble(std::abs(amount)).toString(std::clamp(format.decimals, 0, 4));
    } catch (const CurrencyRangeError&) {
        // An amount Currency cannot hold is shown as a plain number of up to 15 significant
        // digits, with no "$".
        return QString::number(amount, 'g', 15);
    }
    if (format.showSeparator) {
        const qsizetype point = digits.indexOf('.');
        // Inserting from the right means each insertion shifts only characters already grouped, so
        // the earlier positions stay valid.
        for (qsizetype at = (point < 0 ? digits.size() : point) - 3; at > 0; at -= 3)
            digits.insert(at, format.separator);
    }
    // A negative amount that rounds to all zeros, such as -0.001 with 2 decimals, shows as "$0.00"
    // with no minus sign.
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return !c.isDigit() || c == '0'; });
    return (amount < 0 && !zero ? "-$" : "$") + digits;
}

} // namespace

// The value role wins whenever it holds something, even if it does not convert; the display text
// is parsed only when that role is empty.
std::optional<double> gridAmountOf(const QModelIndex& index)
{
    const QVariant value = index.data(kGridValueRole);
    bool ok = false;
    const double amount = value.isValid() ? value.toDouble(&ok) : index.data(Qt::DisplayRole).toString().toDouble(&ok);
    return ok ? std::optional<double>(amount) : std::nullopt;
}

namespace {

// Searches from the end so a later block overrides earlier ones covering the same cell. The
// pointer points into the list and holds only until the list changes.
const GridCellType* typeIn(const QList<GridCellType>& types, int col, int row)
{
    for (auto it = types.crbegin(); it != types.crend(); ++it)
        if (it->block.contains(col, row))
            return &*it;
    return nullptr;
}

bool rightAligned(GridCellKind kind)
{
    return kind == GridCellKind::Currency || kind == GridCellKind::Percent || kind == GridCellKind::Date
           || kind == GridCellKind::Time || kind == GridCellKind::Number;
}

} // namespace

GridCellKind GridDelegate::kindOf(int col, int row) const
{
    const GridCellType* type = typeIn(types, col, row);
    return type ? type->kind : GridCellKind::Text;
}

const GridCurrency* GridDelegate::currencyOf(int col, int row) const
{
    const GridCellType* type = typeIn(types, col, row);
    // A currency block hidden by a later block of another kind yields nullptr.
    return type && type->kind == GridCellKind::Currency ? &type->currency : nullptr;
}

const GridBorder* GridDelegate::borderOf(int col, int row) const
{
    for (auto it = borders.crbegin(); it != borders.crend(); ++it)
        if (it->block.contains(col, row))
            return &*it;
    return nullptr;
}

namespace {

// "mmddyyyy" as "dd/mm/yyyy"; any other text as it stands.
QString fechaMostrada(const QString& text)
{
    // Only exactly eight digits are rearranged; any other length or any non-digit leaves the text
    // as it is.
    const bool digitos = text.size() == 8 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    return digitos ? text.mid(2, 2) + '/' + text.left(2) + '/' + text.mid(4) : text;
}

// The item views show a line feed as a line separator.
QString sinSaltoFinal(QString text)
{
    // Strips every trailing break, not just one, so "a\r\n" becomes "a".
    while (text.endsWith(u'\n') || text.endsWith(u'\r') || text.endsWith(QChar::LineSeparator))
        text.chop(1);
    return text;
}

} // namespace

QString GridDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    return sinSaltoFinal(QStyledItemDelegate::displayText(value, locale));
}

QString GridDelegate::shown(const QModelIndex& index) const
{
    // Blank cells stay blank, so they never gain a "%" or "$".
    const QString text = sinSaltoFinal(index.data(Qt::DisplayRole).toString());
    if (text.isEmpty())
        return text;
    const GridCellKind kind = kindOf(index.column() + 1, index.row() + 1);
    // The text is not scaled: "12.5" shows as "12.5%".
    if (kind == GridCellKind::Percent)
        return text + '%';
    if (kind == GridCellKind::Date)
        return fechaMostrada(text);
    // Time and Number cells get no format here and keep their text.
    const GridCurrency* format = currencyOf(index.column() + 1, index.row() + 1);
    if (!format)
        return text;
    const std::optional<double> amount = gridAmountOf(index);
    // A currency cell whose amount cannot be read shows its text unchanged.
    return amount ? currencyText(*amount, *format) : text;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (rightAligned(kindOf(index.column() + 1, index.row() + 1)))
        option->text = shown(index);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Fills only where the model gives no background of its own; a model background is drawn by
    // the item style instead.
    if (cellBack.isValid() && !index.data(Qt::BackgroundRole).isValid())
        painter->fillRect(option.rect, cellBack);
    if (rightAligned(kindOf(index.column() + 1, index.row() + 1))) {
        QStyleOptionViewItem value = option;
        initStyleOption(&value, index);
        value.text = shown(index);
        // Right alignment is forced whatever alignment the model asks for.
        value.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        // Draws with the view's style so the cell matches its neighbours, falling back to the
        // application style without a widget.
        const QWidget* view = option.widget;
        (view ? view->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &value, painter, view);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (const GridBorder* border = borderOf(index.column() + 1, index.row() + 1); border && border->style != Qt::NoPen) {
        painter->save();
        painter->setPen(QPen(border->color, 1, border->style));
        // A 1-pixel pen's rectangle spans one pixel past its width and height, so shrinking by one
        // keeps the border inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        // Restoring the painter keeps the border pen from leaking into the painting of later
        // cells.
        painter->restore();
    }
}

#pragma once

// How the grid draws its cells (platform/Grid.cpp's own): the grid's colour
// under cells without one, the cell types (currency cells as amounts), and
// cell borders.

#include "platform/Grid.h"

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QStyledItemDelegate>

#include <optional>

// Where a cell keeps the value behind its text.
inline constexpr int kGridValueRole = Qt::UserRole + 1;
// Where a formula cell keeps its formula.
inline constexpr int kGridFormulaRole = Qt::UserRole + 2;

// The amount of a currency cell: its value, else its text read as a number.
std::optional<double> gridAmountOf(const QModelIndex& index);

struct GridCellType {
    GridBlock block;
    GridCellKind kind = GridCellKind::Text;
    GridCurrency currency;  // a currency block's format
};

struct GridBorder {
    GridBlock block;
    QColor color;
    Qt::PenStyle style;
};

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor cellBack;
    QList<GridCellType> types;  // later blocks win
    QList<GridBorder> borders;  // later blocks win

    // The kind of the last block holding the cell; Text without one.
    GridCellKind kindOf(int col, int row) const;
    // The format of a currency cell; nullptr for any other.
    const GridCurrency* currencyOf(int col, int row) const;
    const GridBorder* borderOf(int col, int row) const;
    // The text the cell shows, from 0-based model coordinates: a closing
    // line break (a stored note's) is not shown, so a one-line row reads whole.
    QString shown(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text measured (sizeHint) and drawn is the one the cell shows.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

/*
 * Caches textWidth for each row of one column in widths_, where index 0 is row 1, so widest()
 * needs no full rescan. Rows are measured again only when they are reported inserted or changed,
 * or when the font has changed. Callers must report every insertion, removal and edit in 1-based
 * grid rows, or entries drift off their rows.
 */
#include "platform/GridTextWidths.h"

#include "platform/Grid.h"

#include <algorithm>

GridTextWidths::GridTextWidths(const Grid& grid, int col) : grid_(&grid), col_(col), font_(grid.font())
{
    measureFrom(1);
}

int GridTextWidths::measure(int row) const
{
    return grid_->textWidth(col_, row);
}

void GridTextWidths::inserted(int row, int count)
{
    // Clamping turns a row past the end into an append. For example, inserted(3, 2) adds entries 2
    // and 3 and measures rows 3 and 4.
    const int first = std::clamp(row - 1, 0, static_cast<int>(widths_.size()));
    widths_.insert(widths_.begin() + first, count, 0);
    for (int each = first; each < first + count; ++each)
        widths_[each] = measure(each + 1);
}

void GridTextWidths::removed(int row, int count)
{
    const int size = static_cast<int>(widths_.size());
    const int first = std::clamp(row - 1, 0, size);
    // A count running past the end removes only what exists.
    widths_.erase(widths_.begin() + first, widths_.begin() + std::min(first + count, size));
}

void GridTextWidths::changed(int row)
{
    if (row >= 1 && row <= static_cast<int>(widths_.size()))
        widths_[row - 1] = measure(row);
}

void GridTextWidths::measureFrom(int row)
{
    widths_.resize(std::max(grid_->maxRows(), 0));
    for (int each = std::max(row, 1); each <= grid_->maxRows(); ++each)
        widths_[each - 1] = measure(each);
}

int GridTextWidths::widest()
{
    // The font is compared on every call, so a font change alone triggers a full remeasure.
    if (grid_->font() != font_) {
        font_ = grid_->font();
        measureFrom(1);
    }
    return widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end());
}

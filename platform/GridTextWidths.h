#pragma once

#include <QFont>

#include <vector>

class Grid;

// The widths of the texts of one column of a grid, row by row (textWidth),
// kept as its rows come, change and go, so that fitting the column after a
// change measures only the rows that change wrote. Every row is measured
// again when the grid's font changes.
class GridTextWidths {
public:
    GridTextWidths(const Grid& grid, int col);

    int col() const { return col_; }
    // Rows inserted before `row`, measured.
    void inserted(int row, int count);
    void removed(int row, int count);
    // The row written anew, measured again.
    void changed(int row);
    // The rows from `row` to the grid's last, written anew; rows past the
    // last forgotten.
    void measureFrom(int row);
    // The widest text of the column's rows; 0 without rows.
    int widest();

private:
    int measure(int row) const;

    const Grid* grid_;
    int col_;
    QFont font_;
    std::vector<int> widths_;  // row 1 first
};

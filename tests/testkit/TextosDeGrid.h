#pragma once

#include "platform/Grid.h"

#include <QString>
#include <QStringList>

// The texts of a grid's column, top to bottom.
inline QStringList ColumnaDeGrid(const Grid* grid, int col)
{
    QStringList textos;
    for (int row = 1; row <= grid->maxRows(); ++row)
        textos << grid->text(col, row);
    return textos;
}

// The grid's rows, each as its cells joined by "|".
inline QStringList RenglonesDeGrid(const Grid* grid)
{
    QStringList textos;
    for (int row = 1; row <= grid->maxRows(); ++row) {
        QStringList celdas;
        for (int col = 1; col <= grid->maxCols(); ++col)
            celdas << grid->text(col, row);
        textos << celdas.join(u'|');
    }
    return textos;
}

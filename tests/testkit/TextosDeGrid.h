#pragma once

#include "platform/Grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>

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

// The cells of the grid's shown columns whose text, as shown, does not read
// whole in its column at the cell's font (a button's caption at the
// button's): the text within the cell's margins and grid line, the caption
// within the button's; and, when the headings show, each heading within its
// section. Each as "column,row: text", the headings' row 0.
inline QStringList CeldasCortadas(const Grid* grid)
{
    const QStyle* estilo = grid->style();
    const int margenTexto = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QHeaderView* encabezados = grid->findChild<QTableWidget*>()->horizontalHeader();
    QStringList cortadas;
    for (int col = 1; col <= grid->maxCols(); ++col) {
        if (grid->isColHidden(col))
            continue;
        const int ancho = grid->colWidth(col) / 15;
        if (!encabezados->isHidden() && encabezados->sectionSizeHint(col - 1) > ancho)
            cortadas << QString("%1,0: %2").arg(col).arg(grid->text(col, 0));
        for (int row = 1; row <= grid->maxRows(); ++row) {
            int necesita = 0;
            QString texto = grid->shownText(col, row);
            if (grid->isButton(col, row)) {
                texto = grid->buttonText(col, row);
                for (const QPushButton* boton : grid->findChildren<QPushButton*>())
                    if (boton->text() == texto)
                        necesita = QFontMetrics(boton->font()).horizontalAdvance(texto)
                                   + 2 * estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton);
            } else {
                necesita = QFontMetrics(grid->cellFont(col, row)).horizontalAdvance(texto) + 2 * margenTexto + 1;
            }
            if (!texto.isEmpty() && necesita > ancho)
                cortadas << QString("%1,%2: %3").arg(col).arg(row).arg(texto);
        }
    }
    return cortadas;
}

// The shown columns that reach past the part of the grid its rows show in,
// inside its border and its vertical scroll bar (a horizontal scroll bar
// then appears), each as "column: heading". The grid's pending layout is
// done first.
inline QStringList ColumnasFueraDeVista(const Grid* grid)
{
    QCoreApplication::processEvents();
    const QTableWidget* tabla = grid->findChild<QTableWidget*>();
    const QHeaderView* encabezados = tabla->horizontalHeader();
    QStringList fuera;
    for (int col = 1; col <= grid->maxCols(); ++col)
        if (!grid->isColHidden(col)
            && encabezados->sectionPosition(col - 1) + encabezados->sectionSize(col - 1) > tabla->viewport()->width())
            fuera << QString("%1: %2").arg(col).arg(grid->text(col, 0));
    return fuera;
}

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

// Whether `texto` reads whole in `area` at `metricas`: on one line, or, when
// `envuelve` and the area holds more than one line, broken at its blanks
// with no word wider than the area.
inline bool TextoEntero(const QFontMetrics& metricas, const QString& texto, const QRect& area, bool envuelve)
{
    if (metricas.horizontalAdvance(texto) <= area.width())
        return true;
    if (!envuelve)
        return false;
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts))
        if (metricas.horizontalAdvance(palabra) > area.width())
            return false;
    return metricas.boundingRect(area, Qt::TextWordWrap, texto).height() <= area.height();
}

// The cells of the grid's shown rows and columns whose text, as shown, does
// not read whole in its cell at the cell's font (a button's caption at the
// button's): the text within the cell's margins and grid lines, on one line
// or wrapped at blanks within a taller row; the caption within the margins
// of the button the cell makes, wrapped only by a button whose property
// wordWrap says it wraps;
// and, when the headings show, each heading within its section. Each as
// "column,row: text", the headings' row 0.
inline QStringList CeldasCortadas(const Grid* grid)
{
    const QStyle* estilo = grid->style();
    const int margenTexto = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QTableWidget* tabla = grid->findChild<QTableWidget*>();
    const QHeaderView* encabezados = tabla->horizontalHeader();
    const int lineaDeGrid = tabla->showGrid() ? 1 : 0;  // pixels, taken from the cell's right and bottom
    QStringList cortadas;
    for (int col = 1; col <= grid->maxCols(); ++col) {
        if (grid->isColHidden(col))
            continue;
        const int ancho = grid->colWidth(col) / 15;
        if (!encabezados->isHidden() && encabezados->sectionSizeHint(col - 1) > ancho)
            cortadas << QString("%1,0: %2").arg(col).arg(grid->text(col, 0));
        for (int row = 1; row <= grid->maxRows(); ++row) {
            if (grid->isRowHidden(row))
                continue;
            bool entero = true;
            QString texto = grid->shownText(col, row);
            if (const auto* boton = qobject_cast<const QPushButton*>(tabla->cellWidget(row - 1, col - 1))) {
                texto = boton->text();
                const int margen = estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton);
                const int marco = estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boton);
                const QRect area(0, 0, ancho - 2 * margen, grid->rowHeight(row) / 15 - 2 * marco);
                entero = TextoEntero(boton->fontMetrics(), texto, area, boton->property("wordWrap").toBool());
            } else {
                const QRect area(0, 0, ancho - 2 * margenTexto - lineaDeGrid, grid->rowHeight(row) / 15 - lineaDeGrid);
                entero = TextoEntero(QFontMetrics(grid->cellFont(col, row)), texto, area, true);
            }
            if (!texto.isEmpty() && !entero)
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

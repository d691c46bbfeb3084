#pragma once

// Touching a product of the stock screen, the keypad answered by a test.

#include <gtest/gtest.h>

#include "core/frmTecladoNumerico.h"
#include "manager/FrmArtDisponibles.h"
#include "ModalAnswer.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <functional>

// Clicks the cell of column 1 of `row` (row 0: the column header).
inline void tocarRenglon(Grid* grid, int row)
{
    auto* tabla = grid->findChild<QTableWidget*>();
    if (row == 0) {
        QHeaderView* encabezado = tabla->horizontalHeader();
        QTest::mouseClick(encabezado->viewport(), Qt::LeftButton, {},
                          QPoint(encabezado->sectionViewportPosition(0) + 5, encabezado->height() / 2));
        return;
    }
    tabla->scrollTo(tabla->model()->index(row - 1, 0));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualRect(tabla->model()->index(row - 1, 0)).center());
}

// Touches the product named `nombre`; `teclear` answers the keypad it opens.
inline void tocarProducto(FrmArtDisponibles& pantalla, const QString& nombre,
                          const std::function<void(frmTecladoNumerico&)>& teclear)
{
    const int row = pantalla.sprDatos->searchCol(1, nombre);
    ASSERT_GT(row, 0) << nombre.toStdString();
    answerNextModal([teclear](QWidget* modal) {
        auto* teclado = qobject_cast<frmTecladoNumerico*>(modal);
        ASSERT_NE(teclado, nullptr) << modal->objectName().toStdString();
        teclear(*teclado);
    });
    tocarRenglon(pantalla.sprDatos, row);
}

// Keys pressed in order: the digits, "ABIERTO", then "Aceptar" (or "Cancelar").
inline std::function<void(frmTecladoNumerico&)> teclas(const QString& digitos, bool abierto = false,
                                                       bool aceptar = true)
{
    return [=](frmTecladoNumerico& teclado) {
        if (abierto)
            teclado.cmdDesc->click();
        for (const QChar digito : digitos)
            teclado.cmdDigito[digito.digitValue()]->click();
        (aceptar ? teclado.cmdAceptar : teclado.cmdCancelar)->click();
    };
}

#pragma once

// "Resultados de la búsqueda:": the products of the terminal's menu whose
// full name holds a text, one row for each submenu that offers them, with
// their submenu, button name, full name and price. Full screen and modal:
// the order screen's "Buscar" sets MsCadenaABuscar, shows it, reads
// MnIDProducto once it hides ("Seleccionar": the product of the row
// selected; "Cancelar": 0) and unloads it.

#include "core/Form.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

class Grid;

// The search: every active product of the menu of `terminal` whose
// Nombre_Completo holds `texto` as it stands, once per submenu.
QString ConsultaDeBusqueda(const QString& texto, qint16 terminal);

class frmResultBusqueda : public Form<QDialog> {
    Q_OBJECT

public:
    frmResultBusqueda();

    QString MsCadenaABuscar;  // set before showing
    qint32 MnIDProducto = 0;  // read after it hides; 0 when none was chosen

    QLabel* lblResultados;
    QLabel* lblNum;  // how many rows were found
    // Columns: ID_Producto, Nombre_Submenu, Nombre_Boton, nombre_completo, Precio_Producto.
    Grid* fpsResultados;
    QWidget* frmBotones;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdAbajo;
    QPushButton* cmdArriba;
    QPushButton* cmdCancelar;

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Buscar();
    void cmdAbajo_Click();
    void cmdArriba_Click();
    void cmdSeleccionar_Click();
};

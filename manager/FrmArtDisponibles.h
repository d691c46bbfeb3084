#pragma once

// "ARTICULOS DISPONIBLES": the menu sections that hold products and, beside
// them, the products on sale with their stock (-1 no limit, 0 sold out),
// all of them until a section is touched. Touching a product asks for its
// stock on the whole-number keypad, "ABIERTO" offered, and writes it; the
// list then shows the product's section. Shown without waiting from the
// utilities menu, which checks the permission (34); each way out unloads it.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class FrmArtDisponibles : public Form<QWidget> {
    Q_OBJECT

public:
    FrmArtDisponibles();

    // Shows the screen full size without waiting.
    void mostrar();

    // Lists the products of section `seccion`, every product for 0; an
    // empty list when they cannot be read (reported).
    void LlenarExistencias(qint16 seccion);

    QLabel* lblTitulo;
    Grid* sprCategorias;
    QWidget* fraScrollCat;
    QPushButton* cmdArribacat;
    QPushButton* cmdAbajoCat;
    Grid* sprDatos;
    QWidget* FraScroll;
    QPushButton* cmdArriba;
    QPushButton* cmdAbajo;
    QWidget* FraBotones;
    QPushButton* cmdCancelar;  // "Utilerias"
    QPushButton* cmdLista;
    QPushButton* cmdSalir;
    RelojInactividad* UsrInactivo;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sprCategorias_Click(int columna, int renglon);
    void sprDatos_Click(int columna, int renglon);
    void colocarListas();
    void acomodarColumnas();

    qint16 seccion_ = 0;  // the section listed, 0 for all
};

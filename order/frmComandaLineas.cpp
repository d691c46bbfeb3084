// Touches on the order-line grid, its one-row arrows and the focus of the
// barcode box.

#include "order/frmComanda.h"

#include "core/Kalvo_Term_Globales.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <algorithm>

using namespace lineas;

// A touch, or a double touch, which does the same: the grid has toggled the
// row; the lines take it and the rest of its group follows.
void frmComanda::fpsComanda_Click(int, int renglon)
{
    try {
        if (fraModificadores->isVisible())
            fraModificadores->hide();
        const bool seleccionado = fpsComanda->isRowSelected(renglon);
        lineas_.seleccionar(renglon, renglon, seleccionado);
        lineas_.activar(renglon);
        SeleccionarProductoConModificadores(renglon, seleccionado);
    } catch (...) {
        // Trapped without a word.
    }
    MbOcupado = false;
}

// A product line takes its modifiers and notes into its state. A modifier or
// note just selected stays alone; one just deselected deselects its product's
// whole group. A course header changes nothing.
void frmComanda::SeleccionarProductoConModificadores(int renglon, bool seleccionado)
{
    Atrapar(QStringLiteral("SeleccionarProductoConModificadores"), TrasFalla::Quedarse, [&] {
        const QString tipo = lineas_.tipo(renglon);
        if (esProducto(tipo) || (esDelGrupo(tipo) && !seleccionado)) {
            const int producto = lineas_.productoDe(renglon);
            const int fin = lineas_.finDelGrupo(producto);
            if (fin >= 1)
                lineas_.seleccionar(std::max(producto, 1), fin, seleccionado);
            if (producto > 0)
                lineas_.activar(producto);
        }
        // The package panel closes at a touch on a product, a modifier or a note.
        if (tipo == kProducto || esDelGrupo(tipo))
            FraPaquetes->hide();
    });
}

void frmComanda::imgComandaArriba_Click()
{
    fpsComanda->setTopRow(fpsComanda->topRow() - 1);
    EnfocarCodigoBarras();
}

void frmComanda::imgComandaAbajo_Click()
{
    fpsComanda->setTopRow(fpsComanda->topRow() + 1);
    EnfocarCodigoBarras();
}

void frmComanda::EnfocarCodigoBarras()
{
    if (txtInsBarras->isVisible() && txtInsBarras->isEnabled() && kalvo.MbFunciones[12])
        txtInsBarras->setFocus();
}

// Touches on the order-line grid, its one-row arrows and the focus of the
// barcode box.

#include "order/frmComanda.h"

#include "core/Kalvo_Term_Globales.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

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

void frmComanda::SeleccionarProductoConModificadores(int renglon, bool seleccionado)
{
    Atrapar(QStringLiteral("SeleccionarProductoConModificadores"), TrasFalla::Quedarse, [&] {
        const QString tipo = lineas_.tipo(renglon);
        lineas_.seleccionarConSuGrupo(renglon, seleccionado);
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

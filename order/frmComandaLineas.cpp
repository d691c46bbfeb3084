// Touches on the order-line grid, its scrolling and one-row arrows, the way
// in of a new product line (AltaProducto) and the focus of the barcode box.

#include "order/frmComanda.h"

#include "core/Kalvo_Term_Globales.h"
#include "order/AltaProducto.h"
#include "order/Modificadores.h"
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

void frmComanda::AñadirProductoAComanda(qint32 producto, const QString& tipo, qint32 seccion, int renglon,
                                       bool seleccionar)
{
    Atrapar(QStringLiteral("AñadirProductoAComanda"), TrasFalla::Quedarse,
            [&] { alta_->Añadir(producto, tipo, seccion, renglon, seleccionar); });
}

void frmComanda::AñadirModificadorAComanda(qint32 modificador, const QString& texto, bool alFinal)
{
    Atrapar(QStringLiteral("AñadirModificadorAComanda"), TrasFalla::Quedarse,
            [&] { modificadores_->Añadir(modificador, texto, alFinal); });
}

void frmComanda::AbrirModificadores()
{
    cmdModificar->click();
}

// The grid stops with the last row whole at the bottom of the view.
void frmComanda::MostrarUltimaLinea()
{
    if (!fpsComanda->rowsBelowView())
        return;
    fpsComanda->setTopRow(lineas_.renglones());
    imgComandaArriba->show();
}

void frmComanda::BajarUnaLinea()
{
    if (!fpsComanda->rowsBelowView())
        return;
    fpsComanda->scrollDown(1);
    imgComandaArriba->show();
}

void frmComanda::imgComandaArriba_Click()
{
    fpsComanda->scrollUp(1);
    EnfocarCodigoBarras();
}

void frmComanda::imgComandaAbajo_Click()
{
    fpsComanda->scrollDown(1);
    EnfocarCodigoBarras();
}

void frmComanda::EnfocarCodigoBarras()
{
    if (txtInsBarras->isVisible() && txtInsBarras->isEnabled() && kalvo.MbFunciones[12])
        txtInsBarras->setFocus();
}

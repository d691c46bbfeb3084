// Products added without the menu panels: "Buscar" finds them by a piece of
// their full name; a barcode reader types into the hidden box, and its Enter
// presses "ins".

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "core/TextoImprimible.h"
#include "core/frmTecladoLibre.h"
#include "order/Ocupado.h"
#include "order/frmResultBusqueda.h"
#include "platform/TextBox.h"

void frmComanda::cmdBuscar_Click()
{
    Atrapar(QStringLiteral("cmdBuscar"), TrasFalla::Quedarse, [this] {
        const Ocupado ocupado(MbOcupado);
        // A keyboard of its own, so that no other screen's keyboard inherits its title.
        auto* teclado = new frmTecladoLibre;
        teclado->MsTitulo = QStringLiteral("Buscar Producto");
        teclado->txtTexto->clear();
        teclado->MfTecladoQWERTY = true;
        teclado->exec();
        const QString texto = TextoImprimible(teclado->txtTexto->text());
        Unload(teclado);
        if (texto.isEmpty())
            return;
        auto* resultados = new frmResultBusqueda;
        resultados->MsCadenaABuscar = texto;
        resultados->exec();
        const qint32 producto = resultados->MnIDProducto;
        Unload(resultados);
        if (producto == 0)
            return;
        if (NumeroDeCampo(QStringLiteral("COUNT(*)"), QStringLiteral("Producto"),
                          "Estado='A' AND Id_Producto=" + NumeroSQL(producto))
            == 0)
            MostrarMensaje("El producto con clave: " + QString::number(producto) + " está descontinuado!",
                           EstiloMsg::Informacion);
        else
            AñadirProductoAComanda(producto, lineas::kProducto, 0, 0, true);
    });
    EnfocarCodigoBarras();
}

// A code that no product on sale carries is refused; a known one adds the
// first product that carries it.
void frmComanda::cmdInsBarras_Click()
{
    Atrapar(QStringLiteral("cmdInsBarras"), TrasFalla::Quedarse, [this] {
        const QString codigo = txtInsBarras->text();
        const QString condicion = "codigo_barras=" + TextoSQL(codigo);
        const bool conocido =
            !codigo.isEmpty()
            && !TextoDeValor(ObtenerCampo(QStringLiteral("codigo_barras"), QStringLiteral("Vw_ListaProductos"), condicion))
                    .isEmpty();
        if (conocido) {
            const auto producto = static_cast<qint32>(
                NumeroDeCampo(QStringLiteral("Id_Producto"), QStringLiteral("Producto"), condicion));
            AñadirProductoAComanda(producto, lineas::kProducto, 0, 0, true);
        } else {
            const Ocupado ocupado(MbOcupado);
            MostrarMensaje(QStringLiteral("No se encontró el codigo de barras!"), EstiloMsg::Aceptar);
        }
    });
    txtInsBarras->clear();
    EnfocarCodigoBarras();
}

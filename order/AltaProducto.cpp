#include "order/AltaProducto.h"

#include "core/FrmTecladoNum.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "order/EstadoMenus.h"
#include "order/LineasComanda.h"
#include "order/Ocupado.h"
#include "order/PantallaDeLineas.h"
#include "order/ProductosDelMenu.h"
#include "platform/Currency.h"

#include <algorithm>

using namespace lineas;

// ---- the new line

void AltaProducto::Añadir(qint32 producto, const QString& tipo, qint32 seccion, int renglon, bool seleccionar)
{
    if (ProductoAgotado(producto)) {
        // With the busy flag up: losing the focus to the message keeps the new lines.
        const Ocupado ocupado(pantalla_.BanderaOcupado());
        MostrarMensaje(QStringLiteral("Producto agotado!"), EstiloMsg::Exclamacion);
        return;
    }
    if (const std::optional<ProductoDelMenu> menu = ProductoEnMenu(producto, kalvo.MnTerminal)) {
        LineaComanda linea;
        linea.tipo = tipo;
        linea.identificador = producto;
        linea.texto = menu->nombre;
        if (!menu->grupo.isEmpty())
            linea.grupo = menu->grupo.toInt();
        linea.seccion = std::max(seccion, 0);
        linea.tiempo = pantalla_.getTiempoActual();
        const int nuevo = nuevoRenglon(renglon, linea);
        lineas_.seleccionar(nuevo, nuevo, true);
        lineas_.activar(nuevo);
        escribirPrecios(nuevo, producto, tipo, *menu);
        if (seleccionar)
            this->seleccionar(nuevo, producto, tipo);
    }
    pantalla_.MostrarUltimaLinea();
    pantalla_.CalculaTotal();
    menus_.contarAgregado(producto, tipo == kArticulo);
}

int AltaProducto::nuevoRenglon(int renglon, const LineaComanda& linea)
{
    if (renglon == 0)
        return lineas_.agregar(linea);
    // Below the modifiers and notes of the line before it.
    return lineas_.insertar(lineas_.finDelGrupo(std::max(renglon, 1) - 1) + 1, linea);
}

// A package article costs 0 on its own line; an open price is typed.
void AltaProducto::escribirPrecios(int renglon, qint32 producto, const QString& tipo, const ProductoDelMenu& menu)
{
    double precio = 0;
    Currency neto;
    if (tipo != kArticulo && menu.abierto) {
        // The net of the price shown, so that the line and its taxes come to that price.
        precio = Redondear(precioTecleado());
        neto = Currency::fromDouble(precio / (1 + PorcentajeDeImpuestos(producto)));
    } else if (tipo != kArticulo) {
        precio = Redondear(menu.precioConImpuestos);
        neto = Currency::fromDouble(menu.precioNeto);
    }
    lineas_.cambiar(renglon, [&](LineaComanda& linea) {
        linea.precio = Currency::fromDouble(precio);
        linea.neto = neto;
    });
}

double AltaProducto::precioTecleado()
{
    const Ocupado ocupado(pantalla_.BanderaOcupado());
    FrmTecladoNum& teclado = forms::get<FrmTecladoNum>();
    teclado.txtPantalla->clear();
    teclado.Decimales(2);  // a price, to the cent
    teclado.exec();
    teclado.Decimales(-1);
    return NumeroAlInicio(teclado.txtPantalla->text());
}

// A package header joins the lines selected; any other line is selected
// alone and may open its modifiers.
void AltaProducto::seleccionar(int renglon, qint32 producto, const QString& tipo)
{
    if (tipo != kPaquete)
        lineas_.limpiarSeleccion();
    lineas_.seleccionar(renglon, renglon, true);
    if (tipo != kPaquete && ModificadoresAutomaticos(producto))
        pantalla_.AbrirModificadores();
}

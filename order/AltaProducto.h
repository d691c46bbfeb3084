#pragma once

// Adding a product line to the order (AñadirProductoAComanda): a
// sold-out product is refused; the line takes its name, printer group and
// prices from the terminal's menu, the price of an open-price product typed
// on the decimal keypad; it goes at the end or at a row without splitting a
// product from its modifiers and notes, is selected, opens the modifier
// panel when its group says so, and stays in view; the total follows and
// the product is counted for the buttons' "(n)". Failures reach the screen,
// which applies its convention.

#include <QString>
#include <QtGlobal>

class EstadoMenus;
class LineasDeComanda;
class PantallaDeLineas;
struct LineaComanda;
struct ProductoDelMenu;

class AltaProducto {
public:
    AltaProducto(PantallaDeLineas& pantalla, LineasDeComanda& lineas, EstadoMenus& menus)
        : pantalla_(pantalla), lineas_(lineas), menus_(menus)
    {
    }

    void Añadir(qint32 producto, const QString& tipo, qint32 seccion, int renglon, bool seleccionar);

private:
    // The row the new line takes, inserted or added.
    int nuevoRenglon(int renglon, const LineaComanda& linea);
    void escribirPrecios(int renglon, qint32 producto, const QString& tipo, const ProductoDelMenu& menu);
    // The price typed on the decimal keypad, which starts empty; 0 after "Cancelar".
    double precioTecleado();
    void seleccionar(int renglon, qint32 producto, const QString& tipo);

    PantallaDeLineas& pantalla_;
    LineasDeComanda& lineas_;
    EstadoMenus& menus_;
};

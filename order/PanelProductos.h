#pragma once

// The product panel fraProductos: a grid of buttons built once per load,
// the modifier buttons at the same places; MostrarProductosSubMenu fills it
// with the products of one submenu a page at a time, each button showing
// the product's name over how many of it the account holds ("(n)"), a
// sold-out product disabled; a press adds a line of the product. Also the
// page arrows below the panel and the scrolling of the side panel of
// function buttons. Failures reach the screen, which applies its
// convention.

#include <QString>
#include <QtGlobal>

#include <optional>

class EstadoMenus;
class Modificadores;
class PanelPaquetes;
class frmComanda;

// A name as a button shows it: the first "\n" (any case) a line break and
// the first "&" doubled.
QString NombreEnBoton(const QString& nombre);
// A product button's caption: its name, then a line with the count, "(n)".
QString CaptionDeProducto(const QString& nombre, qint32 cuantos);
// The caption with its count one higher, the name above it kept.
QString CaptionConUnoMas(const QString& caption);

// The submenu a text names, blanks around it allowed; nullopt for no
// submenu: the text "0", or one that is no whole number.
std::optional<qint32> NumeroDeSubMenu(const QString& texto);

struct CuadriculaDeBotones {
    int columnas;
    int renglones;
    int separacion;  // between rows, twips
};
// The buttons that fit a panel, from the first one's place and the buttons'
// size (twips): the columns whose buttons lie whole within the panel's
// width; a single row has no gap.
CuadriculaDeBotones CuadriculaPara(double anchoPanel, double altoPanel, double izquierdaPrimero, double arribaPrimero,
                                   int anchoBoton, int altoBoton);

class PanelProductos {
public:
    // The panel of the screen's public controls, on the menus' state; its
    // page arrows page `modificadores` or `paquetes` while they show.
    PanelProductos(frmComanda& pantalla, EstadoMenus& menus, Modificadores& modificadores, PanelPaquetes& paquetes)
        : pantalla_(pantalla), menus_(menus), modificadores_(modificadores), paquetes_(paquetes)
    {
    }

    // CrearBotonesProductos: the product and modifier buttons after the
    // first, row by row, as the panel's size allows.
    void CrearBotones();
    void Mostrar(const QString& submenu);
    // A press of product button `indice`.
    void Pulsar(int indice);
    // The page arrows: `paginas` forward (1) or back (-1).
    void Paginar(int paginas);
    // The side panel up or down by its window's height.
    void SubirLaterales();
    void BajarLaterales();

private:
    void pulsarBoton(int indice);

    frmComanda& pantalla_;
    EstadoMenus& menus_;
    Modificadores& modificadores_;
    PanelPaquetes& paquetes_;
};

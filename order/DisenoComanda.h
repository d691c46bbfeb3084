#pragma once

// The order screen's layout (AjustarTamaño): stretches the form's design over
// the whole display once, when the screen loads, from the display's size and
// the button sizes in the shared state. It shows only the side buttons whose
// terminal function is on, stacked without gaps, lays the grid out in whole
// rows and calls the builders of the button panels.

#include <QList>

class PanelPaquetes;
class PanelProductos;
class frmComanda;
class QWidget;

// The form design's places and sizes that the layout keeps (twips).
namespace diseno {
inline constexpr int kIzquierdaMenuFijo = 120;
inline constexpr int kArribaMenuFijo = 480;
inline constexpr int kIzquierdaGrid = 120;
inline constexpr int kAnchoGrid = 3975;
inline constexpr int kAltoNavegacion = 1215;
inline constexpr int kAltoOpciones = 1035;
inline constexpr int kIzquierdaPaneles = 5520;
inline constexpr int kAnchoFlechaProductos = 930;
inline constexpr int kAltoFlechaProductos = 570;
inline constexpr int kAltoFlechaLateral = 675;
inline constexpr int kAnchoLateral = 1125;
inline constexpr int kAltoLateral = 975;
inline constexpr int kIzquierdaAbrirMesa = 25;
inline constexpr int kIzquierdaTotal = 120;
inline constexpr int kIzquierdaSuma = 1320;
inline constexpr int kAltoTotal = 375;
} // namespace diseno

struct PanelLateral {
    double MdBotonesLaterales;  // the side buttons that fit, rounded down
    int botones;                // the panel's height in buttons
};
// The side panel beside a product panel `altoProductos` twips high.
PanelLateral PanelLateralPara(double altoProductos);

struct RenglonesDelGrid {
    int renglones;  // whole rows that fit (the grid's Tag)
    double alto;    // the grid's height showing exactly those
};
// The grid `alto` twips high with rows `h` high, `t` once converted to twips.
RenglonesDelGrid RenglonesQueCaben(double alto, int h, int t);

class DisenoComanda {
public:
    // The layout of the screen's public controls; it has the two panels build their buttons.
    DisenoComanda(frmComanda& pantalla, PanelProductos& productos, PanelPaquetes& paquetes)
        : pantalla_(pantalla), productos_(productos), paquetes_(paquetes)
    {
    }

    // The layout's steps, in order; a failure stops them where it happened.
    void AjustarTamaño();
    double MdBotonesLaterales = 0;

private:
    void ajustarMenuFijo();
    void ajustarGrid();
    void ajustarPaneles();
    void ajustarLaterales();
    void ajustarPie();
    // The side buttons in their order, each beside the terminal function that shows it.
    QList<QPair<int, QWidget*>> laterales() const;

    frmComanda& pantalla_;
    PanelProductos& productos_;
    PanelPaquetes& paquetes_;
};

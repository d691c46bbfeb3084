/*
 * Positions are worked out in twips from the shared display sizes and converted to pixels to place
 * frmComanda's public controls; the helpers read a widget's pixel geometry back in twips. The
 * steps depend on each other: the grid starts below the fixed menu frame, the product panels take
 * the grid's top and height, the side panel takes the product panel's height, and the foot sits
 * under the grid.
 */
#include "order/DisenoComanda.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/ScreenFrame.h"
#include "order/PanelPaquetes.h"
#include "order/PanelProductos.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <cmath>

using namespace diseno;

namespace {

double enTwips(int pixeles)
{
    return twips::fromPixels(pixeles);
}

void colocar(QWidget* control, double izquierda, double arriba, double ancho, double alto)
{
    control->setGeometry(twips::rect(izquierda, arriba, ancho, alto));
}

double arriba(const QWidget* control) { return enTwips(control->y()); }
double izquierda(const QWidget* control) { return enTwips(control->x()); }
double ancho(const QWidget* control) { return enTwips(control->width()); }
double alto(const QWidget* control) { return enTwips(control->height()); }

} // namespace

// Example: a height of 5000 gives 4325/975 ≈ 4.44, which rounds to 4 and stays, so both values are
// about 4.44 and 4. A height of 5200 gives ≈ 4.64, which rounds up to 5, so it becomes ≈ 3.64 and
// the panel is 4 buttons high. Exactly 4.5 rounds to 4 and is kept.
PanelLateral PanelLateralPara(double altoProductos)
{
    // Rounded to the nearest, halves to even; one less when that rounded up.
    double caben = (altoProductos - kAltoFlechaLateral) / kAltoLateral;
    if (std::nearbyint(caben) > caben)
        caben -= 1;
    return {caben, static_cast<int>(std::nearbyint(caben))};
}

RenglonesDelGrid RenglonesQueCaben(double alto, int h, int t)
{
    // A non-positive row height gives no rows. The count is truncated: 4000 over 270 is 14.8, so
    // 14 rows, and the height becomes 14 × t.
    const int renglones = h > 0 ? static_cast<int>(alto / h) : 0;
    return {renglones, static_cast<double>(renglones) * t};
}

// Order matters: each step reads geometry that the earlier steps set.
void DisenoComanda::AjustarTamaño()
{
    ajustarMenuFijo();
    pantalla_.CrearBotonesMenu(0);
    ajustarGrid();
    ajustarPaneles();
    ajustarLaterales();
    ajustarPie();
    pantalla_.MostrarProductosSubMenu(QStringLiteral("0"));
}

void DisenoComanda::ajustarMenuFijo()
{
    frmComanda& p = pantalla_;
    const double w = kalvo.MnAnchoBotonFuncion;
    const double h = kalvo.MnAltoBotonFuncion;
    // Buttons 1 and 2 are half height and stacked in one column, so together they match the
    // full-height buttons 0 and 3.
    const double altos[] = {h, h / 2, h / 2, h};
    for (int i = 0; i < p.cmdMenuFijo.size(); ++i) {
        p.cmdMenuFijo[i]->resize(twips::toPixels(w), twips::toPixels(altos[i]));
        p.cmdMenuFijo[i]->setFont(StationFont(QStringLiteral("Garamond"), kalvo.MnFuenteBotonFuncion, true));
    }
    QPushButton* const* b = p.cmdMenuFijo.constData();
    b[0]->move(twips::toPixels(30), twips::toPixels(30));
    // Button 1 starts at button 0's right edge, and button 2 goes directly under button 1.
    b[1]->move(twips::toPixels(izquierda(b[0]) + ancho(b[0])), twips::toPixels(30));
    b[2]->move(b[1]->x(), twips::toPixels(alto(b[1]) + 30));
    b[3]->move(b[2]->x(), twips::toPixels(30));
    // The frame's height is twice button 0's top plus its height, leaving equal margins above and
    // below.
    p.fraMenuFijo->resize(twips::toPixels(kalvo.MnAnchoPantalla - izquierda(p.fraMenuFijo) - 100),
                          twips::toPixels(2 * arriba(b[0]) + alto(b[0])));
}

void DisenoComanda::ajustarGrid()
{
    frmComanda& p = pantalla_;
    Grid* grid = p.fpsComanda;
    grid->setFont(StationFont(QStringLiteral("Arial"), 12));
    const GridBlock todo{GridBlock::kAll, GridBlock::kAll, GridBlock::kAll, GridBlock::kAll};
    grid->setCellBorder(todo, Qt::black, Qt::SolidLine);
    grid->setBorderVisible(false);  // the rows fill the grid's height, whole
    // A row as high as its text needs.
    grid->setMaxRows(1);
    grid->setText(lineas::kTexto, 1, QStringLiteral("X"));
    const int h = grid->textRowHeight(1);
    grid->setRowHeight(1, h);
    const int t = grid->rowHeight(1);
    // The measuring row is dropped, and every later row takes the measured height.
    grid->setMaxRows(0);
    grid->setRowHeight(GridBlock::kAll, h);

    const double arribaGrid = arriba(p.fraMenuFijo) + alto(p.fraMenuFijo);
    // The grid fills the screen's height below the fixed menu, less two navigation heights and the
    // options bar.
    const double altoGrid = kalvo.MnAltoPantalla - 2 * kAltoNavegacion - kAltoOpciones - arribaGrid;
    const RenglonesDelGrid caben = RenglonesQueCaben(altoGrid, h, t);
    // The count of whole rows that fit is kept in the grid's Tag as text.
    grid->setTag(QString::number(caben.renglones));
    colocar(grid, kIzquierdaGrid, arribaGrid, kAnchoGrid, caben.alto);
    grid->setCurrencyCells(GridBlock::cols(lineas::kPrecio, lineas::kPrecio), {2, QStringLiteral(","), false});
}

void DisenoComanda::ajustarPaneles()
{
    frmComanda& p = pantalla_;
    const QPushButton* menu1 = p.cmdMenuFijo[1];
    const QPushButton* menu0 = p.cmdMenuFijo[0];
    colocar(p.fraMenu, izquierda(p.fraMenu), arriba(menu1) + alto(menu0) + 1000, kalvo.MnAnchoPantalla - 300,
            kalvo.MnAltoPantalla - alto(p.fraMenuFijo));

    // The panels reach the grid's bottom plus the options and navigation heights, less one arrow
    // height, leaving room for the scroll arrows beneath.
    const double altoPaneles = alto(p.fpsComanda) + kAltoOpciones + kAltoNavegacion - kAltoFlechaProductos;
    for (QWidget* panel : {static_cast<QWidget*>(p.fraProductos), static_cast<QWidget*>(p.FraPaquetes)})
        colocar(panel, izquierda(panel), arriba(p.fpsComanda), kalvo.MnAnchoPantalla - izquierda(panel) - 230,
                altoPaneles);
    // Each builder runs through its own Atrapar call; both calls use the same label.
    p.Atrapar(QStringLiteral("CrearBotonesProductos"), TrasFalla::Quedarse, [this] { productos_.CrearBotones(); });
    p.Atrapar(QStringLiteral("CrearBotonesProductos"), TrasFalla::Quedarse, [this] { paquetes_.CrearBotones(); });

    const double arribaFlechas = arriba(p.fraProductos) + alto(p.fraProductos) + 5;
    // The down arrow's right edge lines up with the product panel's, and the up arrow sits
    // immediately to its left.
    const double izquierdaAbajo = izquierda(p.fraProductos) + ancho(p.fraProductos) - ancho(p.imgProdAbajo);
    p.imgProdAbajo->move(twips::toPixels(izquierdaAbajo), twips::toPixels(arribaFlechas));
    p.imgProdArriba->move(twips::toPixels(izquierdaAbajo - ancho(p.imgProdArriba)), twips::toPixels(arribaFlechas));
    // The modifier panel takes exactly the product panel's place.
    p.fraModificadores->setGeometry(p.fraProductos->geometry());
}

QList<QPair<int, QWidget*>> DisenoComanda::laterales() const
{
    const frmComanda& p = pantalla_;
    // Function 6 shows two buttons, cmdSigTiempo and cmdTiempo, stacked one after the other.
    return {{2, p.cmdModificar}, {3, p.imgTecladoModif}, {4, p.cmdPreparar}, {5, p.cmdRetener},
            {8, p.cmdCancelar},  {9, p.cmdBuscar},       {6, p.cmdSigTiempo}, {6, p.cmdTiempo},
            {7, p.cmdVerTiempos}, {18, p.cmdAsignarCliente}, {20, p.cmdDomicilio}};
}

void DisenoComanda::ajustarLaterales()
{
    frmComanda& p = pantalla_;
    const PanelLateral panel = PanelLateralPara(alto(p.fraProductos));
    MdBotonesLaterales = panel.MdBotonesLaterales;
    colocar(p.fraModosPreparacion, izquierda(p.fpsComanda) + ancho(p.fpsComanda),
            arriba(p.fpsComanda) + kAltoFlechaLateral - 100, ancho(p.fraModosPreparacion),
            panel.botones * kAltoLateral + 50);
    p.FraDespFunciones->move(0, twips::toPixels(100));
    p.fraArriba->move(twips::toPixels(izquierda(p.fraModosPreparacion) + 10), p.fpsComanda->y());
    p.fraAbajo->move(twips::toPixels(izquierda(p.fraModosPreparacion) + 10),
                     twips::toPixels(arriba(p.fraModosPreparacion) + alto(p.fraModosPreparacion) + 100));

    // k counts only the buttons shown, so each enabled one goes one slot below the last and a
    // disabled function leaves no gap; disabled buttons are neither moved nor shown here.
    int k = 0;
    for (const auto& [funcion, boton] : laterales()) {
        if (!kalvo.MbFunciones[funcion])
            continue;
        boton->move(0, twips::toPixels(k * kAltoLateral));
        boton->show();
        ++k;
    }
    // The buttons' frame is exactly k slots high.
    p.FraDespFunciones->resize(p.FraDespFunciones->width(), twips::toPixels(k * kAltoLateral));
}

void DisenoComanda::ajustarPie()
{
    frmComanda& p = pantalla_;
    p.frmNavegacion->move(p.fpsComanda->x(), twips::toPixels(arriba(p.fpsComanda) + alto(p.fpsComanda)));

    const double anchoOpciones = kalvo.MnAnchoPantalla - 250;
    const double arribaOpciones = kalvo.MnAltoPantalla - kAltoOpciones - 70;
    colocar(p.fraOpciones, kalvo.MnAnchoPantalla / 2 - anchoOpciones / 2, arribaOpciones, anchoOpciones, kAltoOpciones);
    // Seven slots w wide; "Abrir mesa" keeps the form's left.
    const double w = anchoOpciones / 7;
    colocar(p.cmdAbrirMesa, kIzquierdaAbrirMesa, 0, w, kAltoOpciones);
    QPushButton* const resto[] = {p.cmdDividir, p.cmdListaMesas, p.cmdOperaciones, p.cmdOtrasCuentas,
                                        p.cmdUtilierias, p.cmdSalir};
    // Slot 0 belongs to "Abrir mesa", so the other six take slots 1 to 6, each starting at slot ×
    // w.
    for (int slot = 1; slot <= 6; ++slot)
        colocar(resto[slot - 1], slot * w, 0, w, kAltoOpciones);

    // Both offsets use lblTotal's height: the dollar total sits 200 plus that height above the
    // options bar, and the total and sum one label height higher.
    const double altoTotal = alto(p.lblTotal);
    const double arribaUS = arribaOpciones - altoTotal - 200;
    const double arribaTotal = arribaUS - altoTotal;
    p.lblTotal->move(p.lblTotal->x(), twips::toPixels(arribaTotal));
    p.lblSuma->move(p.lblSuma->x(), twips::toPixels(arribaTotal));
    // The dollar total takes lblSuma's left, not its own.
    p.lblTotalUS->move(p.lblSuma->x(), twips::toPixels(arribaUS));
    p.lblTotalUS->setVisible(kalvo.MbFunciones[1]);
}

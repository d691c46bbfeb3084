/*
 * Runs the full-screen join screen: a grid of the employee's open orders in which several rows can
 * be selected, up and down arrows beside it, and a bar of three buttons at the foot. resizeEvent
 * lays everything out in twips from the window's size and refits the three visible columns.
 * onActivate, which mostrar also calls directly for a window that was already visible, restarts
 * the inactivity clock and refills the grid. That refill drops any earlier selection. Aceptar
 * needs at least two distinct selected rows and hands the first one's table number to the shared
 * FrmTransferirMesa in join mode. The other two buttons open the functions screen and unload this
 * one.
 */
#include "tables/frmUnirMesas.h"

#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/FrmTransferirMesa.h"

#include <QScreen>

#include <algorithm>

namespace {

// Sizes of the design (twips).
constexpr int kIzquierdaGrid = 20;
constexpr int kArribaGrid = 720;
constexpr int kLadoFlecha = 900;
// The bar's buttons are placed at 0, 1440 and 2880 twips, so the bar spans two 1440 steps plus the
// width of the last button.
constexpr int kAnchoBarra = 2 * 1440 + kAnchoBotonBarra;

// The table number, the waiter and the guests show, at these widths or as
// wide as their texts need; column 4 takes the width that the other two leave.
constexpr int kColumnaMesero = 4;
constexpr int kColumnaHuespedes = 5;
constexpr int kAnchoMesa = 2400;
constexpr int kAnchoHuespedes = 3300;

} // namespace

frmUnirMesas::frmUnirMesas()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("SELECCIONAR MESA"), this))
    , sprMesas(new Grid(this))
    , cmdArriba(PictureButton(this, "cmdArriba", PictureArrow(true), {}))
    , CmdAbajo(PictureButton(this, "CmdAbajo", PictureArrow(false), {}))
    , FraBotones(new QWidget(this))
    , cmdCancelar(BotonDeBarra(QStringLiteral("Cancelar"), FraBotones, "cmdCancelar", QColor(255, 192, 192), 0))
    , cmdAceptar(BotonDeBarra(QStringLiteral("Aceptar"), FraBotones, "cmdAceptar", QColor(0, 192, 192), 1440))
    , cmdUtilierias(
          BotonDeBarra(QStringLiteral("Utilierias"), FraBotones, "cmdUtilierias", QColor(128, 128, 255), 2880))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("frmUnirMesas"));
    setWindowTitle(QStringLiteral("Mesas abiertas"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    SetForeColor(lblTitulo, Qt::white);
    sprMesas->setObjectName(QStringLiteral("sprMesas"));
    sprMesas->setRowHeadersVisible(false);
    // Multi-row selection is what lets several orders be chosen for one join.
    sprMesas->setSelectionKind(Grid::Selection::MultiRow);
    sprMesas->setBackColor(Qt::white);
    sprMesas->setFont(StationFont(QStringLiteral("MS Sans Serif"), 12));
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->resize(twips::toPixels(kAnchoBarra), twips::toPixels(kAltoBotonBarra));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmUnirMesas::cmdAceptar_Click);
    // Cancelar and Utilierias share one handler.
    connect(cmdCancelar, &QPushButton::clicked, this, &frmUnirMesas::aFunciones);
    connect(cmdUtilierias, &QPushButton::clicked, this, &frmUnirMesas::aFunciones);
    connect(CmdAbajo, &QPushButton::clicked, this, &frmUnirMesas::cmdAbajo_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &frmUnirMesas::cmdArriba_Click);

    // Load
    EscribirBitacora(QStringLiteral("frmMesasAbiertas.Load"));
    PaintTeal(this);
    SetBackColor(FraBotones, kTeal);
    JoinClock(*UsrInactivo, this);
    // Sizing the window to the configured screen triggers resizeEvent, which lays out every
    // control.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void frmUnirMesas::mostrar()
{
    // This is captured before showing, because isVisible is always true after showFullScreen.
    const bool detras = isVisible();
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
    if (detras)
        onActivate();  // brought back from behind the open tables: activated again
}

void frmUnirMesas::onActivate()
{
    UsrInactivo->Reiniciar();
    // Refilling on each activation also clears the selection, so a join starts from nothing
    // selected.
    Llenar_Spread();
}

void frmUnirMesas::onUnload()
{
    EscribirBitacora(QStringLiteral("frmMesasAbiertas.Unload"));
}

void frmUnirMesas::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    lblTitulo->setGeometry(twips::rect(0, 120, ancho, 400));
    // With a window 15360 twips wide, the grid is 14420 wide from x 20, and the 900-twip arrows
    // run from 14440 to 15340, leaving 20 on the right.
    const int anchoGrid = ancho - 40 - kLadoFlecha;
    // The grid starts at 720, and 1800 is taken off the height, which leaves 1080 twips under it
    // for the button bar.
    const int altoGrid = alto - 1800;
    sprMesas->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, anchoGrid, altoGrid));
    const int derechaGrid = kIzquierdaGrid + anchoGrid;
    cmdArriba->setGeometry(twips::rect(derechaGrid, kArribaGrid, kLadoFlecha, kLadoFlecha));
    CmdAbajo->setGeometry(twips::rect(derechaGrid, kArribaGrid + altoGrid - kLadoFlecha, kLadoFlecha, kLadoFlecha));
    PlaceAtFoot(FraBotones, this, 25);
    // The grid's width has just changed, so the column widths are fitted again.
    acomodarColumnas();
}

void frmUnirMesas::acomodarColumnas()
{
    // Every column except the table, waiter and guests columns is hidden, counting columns from 1.
    for (int columna = 1; columna <= sprMesas->maxCols(); ++columna)
        sprMesas->setColHidden(columna,
                               columna != kColumnaMesa && columna != kColumnaMesero && columna != kColumnaHuespedes);
    // 200 short of the grid's width, and clear of its vertical scroll bar.
    sprMesas->fitColWidths({{kColumnaMesa, kAnchoMesa}, {kColumnaHuespedes, kAnchoHuespedes}}, kColumnaMesero,
                           std::min(twips::fromPixels(sprMesas->width()) - 200, sprMesas->viewWidth()));
}

void frmUnirMesas::Llenar_Spread()
{
    const auto mesas = AbrirMesasAbiertas(kalvo.MnIDEmpleado);
    // Rows are cleared before the check, so a failed read leaves an empty grid rather than the
    // last list.
    sprMesas->setMaxRows(0);
    if (!mesas)
        return;  // already reported: the list stays empty
    sprMesas->bind(*mesas);
    sprMesas->setGrayAreaBackColor(Qt::black);
    if (altoRenglon_ == 0) {
        // The first fill scales the rows and their text to the screen's height.
        const double escala = kalvo.MnAltoPantalla / 9000;
        // Row 0's height is the base. The scaled height is kept so later fills reuse it, and the
        // font is scaled on the first fill only; scaling it again on each fill would compound.
        altoRenglon_ = static_cast<int>(sprMesas->rowHeight(0) * escala);
        QFont letra = sprMesas->font();
        letra.setPointSizeF(letra.pointSizeF() * escala);
        sprMesas->setFont(letra);
    }
    // Rows 1 to maxRows get the stored height on every fill, since each bind brings new rows.
    for (int renglon = 1; renglon <= sprMesas->maxRows(); ++renglon)
        sprMesas->setRowHeight(renglon, altoRenglon_);
    acomodarColumnas();
}

QList<MesaAbierta> frmUnirMesas::mesasElegidas() const
{
    QList<MesaAbierta> mesas;
    QList<int> renglones;
    // Selection blocks may overlap. Each row is taken once, in block order and ascending within a
    // block, skipping rows outside 1 to maxRows.
    for (const GridBlock& bloque : sprMesas->selectionBlocks())
        for (int renglon = bloque.row; renglon <= bloque.row2; ++renglon)
            if (renglon >= 1 && renglon <= sprMesas->maxRows() && !renglones.contains(renglon)) {
                renglones << renglon;
                mesas << MesaDelRenglon(*sprMesas, renglon);
            }
    return mesas;
}

void frmUnirMesas::cmdAceptar_Click()
{
    FrmTransferirMesa& dialogo = forms::get<FrmTransferirMesa>();
    const QList<MesaAbierta> elegidas = mesasElegidas();
    // Fewer than two orders leaves nothing to join, so only the message is shown.
    if (elegidas.size() < 2) {
        MostrarMensaje(QStringLiteral("Seleccione las mesas que desea unir"), EstiloMsg::Aceptar);
        return;
    }
    // The first chosen order's table number is proposed as the table of the join.
    dialogo.txtMesa->setText(elegidas.first().mesa);
    dialogo.UnirMesas(true);
    // The dialog is shown without waiting, so this screen stays loaded behind it.
    dialogo.show();
    dialogo.raise();
    dialogo.activateWindow();
}

void frmUnirMesas::aFunciones()
{
    // The functions screen is shown before this one is unloaded.
    pantallas::funciones();
    Unload(this);
}

void frmUnirMesas::cmdAbajo_Click()
{
    // Each arrow press scrolls the grid by one row.
    sprMesas->scrollDown(1);
}

void frmUnirMesas::cmdArriba_Click()
{
    sprMesas->scrollUp(1);
}

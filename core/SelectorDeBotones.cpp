/*
 * Lays out, in twips, the parts every button picker shares: the white heading, a frame holding the
 * button grid, a green-on-black display, Aceptar and Cancelar along the bottom, and the inactivity
 * clock. The constructor builds and styles each part. It then sends both kinds of grid touch to
 * the pure virtual celdaTocada, runs the frame's load steps and sizes the dialog. prepararBotones
 * sets the grid's column and row counts and gives each row and column its size.
 */
#include "core/SelectorDeBotones.h"

#include "core/RelojInactividad.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

namespace {

// Three cells of 1500 twips fill 4500 of the grid's 4680-twip width.
constexpr int kAnchoCelda = 1500;
constexpr int kAnchoBoton = 1900;
constexpr int kAltoBoton = 900;
// The display takes at most this many characters.
constexpr int kLargoPago = 15;

// Both bottom buttons sit at top 4860, so they end at 5760, inside the dialog's 6000. autoDefault
// is off, so Enter reaches only the button set as default.
QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, int izquierda)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, 4860, kAnchoBoton, kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    button->setAutoDefault(false);
    return button;
}

} // namespace

SelectorDeBotones::SelectorDeBotones(const char* nombre, const QString& encabezado, const QString& marco)
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , Label1(new QLabel(encabezado, this))
    , fraFormasPago(new QGroupBox(marco, this))
    , sprBotones(new Grid(fraFormasPago))
    , txtPago(new TextBox(this))
    , cmdAceptar(boton(QStringLiteral("Aceptar"), this, "cmdAceptar", 500))
    , cmdCancelar(boton(QStringLiteral("Cancelar"), this, "cmdCancelar", kAncho - 500 - kAnchoBoton))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QLatin1String(nombre));
    setWindowTitle(QStringLiteral("Ajustar pagos"));
    setDefaultButton(cmdAceptar);
    setCancelButton(cmdCancelar);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(0, 120, kAncho, 500));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    SetForeColor(Label1, Qt::white);
    fraFormasPago->setObjectName(QStringLiteral("fraFormasPago"));
    // The frame spans 240 to 5160 across the dialog, starting 720 twips down.
    fraFormasPago->setGeometry(twips::rect(240, kArribaMarco, kAncho - 480, kAltoMarco));
    SetForeColor(fraFormasPago, Qt::white);
    sprBotones->setObjectName(QStringLiteral("sprBotones"));
    // Inside the frame, the grid is 120 in from the left and 5400 − 720 = 4680 wide.
    sprBotones->setGeometry(twips::rect(120, 300, kAncho - 720, 2820));
    sprBotones->setColHeadersVisible(false);
    sprBotones->setRowHeadersVisible(false);
    sprBotones->setSelectionKind(Grid::Selection::None);
    sprBotones->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    txtPago->setObjectName(QStringLiteral("txtPago"));
    txtPago->setGeometry(twips::rect(1200, 4140, kAncho - 2400, 500));
    txtPago->setMaxLength(kLargoPago);
    txtPago->setAlignment(Qt::AlignCenter);
    txtPago->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetForeColor(txtPago, Qt::green);
    SetBackColor(txtPago, Qt::black);

    // A plain cell and a button cell report their touch through different signals; both go to the
    // same handler.
    connect(sprBotones, &Grid::Click, this, &SelectorDeBotones::celdaTocada);
    connect(sprBotones, &Grid::ButtonClicked, this, &SelectorDeBotones::celdaTocada);

    // The frame's load steps run before the resize, while the dialog still has its default size.
    PaintTeal(this);
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kAncho), twips::toPixels(kAlto));
}

void SelectorDeBotones::prepararBotones(int columnas, int renglones)
{
    sprBotones->setMaxCols(columnas);
    sprBotones->setMaxRows(renglones);
    // Every row gets the row height at once, through GridBlock::kAll.
    sprBotones->setRowHeight(GridBlock::kAll, kAltoRenglon);
    // Grid columns count from 1.
    for (int columna = 1; columna <= columnas; ++columna)
        sprBotones->setColWidth(columna, kAnchoCelda);
}

#include "manager/FrmElegirMesero.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/PantallaMesasAbiertas.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "manager/FrmVentas.h"
#include "platform/Twips.h"

#include <QScreen>

#include <algorithm>

namespace {

// Sizes of the design (twips).
constexpr int kAnchoBoton = 1575;
constexpr int kAltoBoton = 855;
constexpr int kEntreBotones = 300;

// The login name and the terminal keep their widths; the full name takes the rest.
constexpr int kColumnaNombre = 3;
constexpr int kAnchoUsuario = 2400;
constexpr int kAnchoTerminal = 2400;

// Rows move by this many at a time.
constexpr int kPaso = 8;

} // namespace

FrmElegirMesero::FrmElegirMesero()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , ListaEmpleados(this, QStringLiteral("TRANSFERIR DE MESERO "))
    , cmdAceptar(PictureButton(FraBotones, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(FraBotones, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmElegirMesero"));
    setWindowTitle(QStringLiteral("Transferir mesa"));
    cmdAceptar->setGeometry(twips::rect(0, 0, kAnchoBoton, kAltoBoton));
    cmdCancelar->setGeometry(twips::rect(kAnchoBoton + kEntreBotones, 0, kAnchoBoton, kAltoBoton));
    FraBotones->resize(twips::toPixels(2 * kAnchoBoton + kEntreBotones), twips::toPixels(kAltoBoton));
    cmdAceptar->setDefault(true);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmElegirMesero::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmElegirMesero::cmdCancelar_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmElegirMesero::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmElegirMesero::CmdAbajo_Click);

    // Load
    const auto meseros = AbrirRecordset(QStringLiteral("Vw_EmpleadosDisponibles"));
    sprEmpleados->setMaxRows(0);
    if (meseros)
        sprEmpleados->bind(*meseros);
    sprEmpleados->setGrayAreaBackColor(Qt::black);
    sprEmpleados->setColHidden(1, true);
    // Rows and their text scaled to the screen's height.
    const double escala = kalvo.MnAltoPantalla / 9000;
    for (int renglon = 1; renglon <= sprEmpleados->maxRows(); ++renglon)
        sprEmpleados->setRowHeight(renglon, static_cast<int>(sprEmpleados->rowHeight(0) * escala));
    QFont letra = sprEmpleados->font();
    letra.setPointSizeF(letra.pointSizeF() * escala);
    sprEmpleados->setFont(letra);
    PaintTeal(this);
    PaintTeal(FraBotones);
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmElegirMesero::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

// The person may always close it; the program only at its second asking.
bool FrmElegirMesero::onQueryUnload(UnloadMode mode)
{
    return mode != UnloadMode::Code || descargaPermitida();
}

void FrmElegirMesero::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    colocarLista(ancho, 250, alto - twips::fromPixels(FraBotones->height()) - 800);
    PlaceAtFoot(FraBotones, this, 100);
    // Less a little for the grid's border, so the row fits without a scroll bar.
    const int anchoGrid = twips::fromPixels(sprEmpleados->width() - 4);
    sprEmpleados->setColWidth(2, kAnchoUsuario);
    sprEmpleados->setColWidth(4, kAnchoTerminal);
    sprEmpleados->setColWidth(kColumnaNombre, anchoGrid - kAnchoUsuario - kAnchoTerminal);
}

// Without a touched employee (an empty list) nothing opens.
void FrmElegirMesero::cmdAceptar_Click()
{
    const std::optional<qint16> mesero = empleadoDelRenglon(sprEmpleados->activeRow());
    if (!mesero)
        return;
    FrmVentas::Empleado(*mesero);
    forms::get<FrmVentas>().mostrar();
}

void FrmElegirMesero::cmdCancelar_Click()
{
    pantallas::mesasAbiertas().mostrar();
    hide();
}

void FrmElegirMesero::cmdArriba_Click()
{
    sprEmpleados->setTopRow(std::max(sprEmpleados->topRow() - kPaso, 1));
}

void FrmElegirMesero::CmdAbajo_Click()
{
    if (renglonesQueCaben() > sprEmpleados->maxRows() + 1)
        return;
    sprEmpleados->setTopRow(sprEmpleados->topRow() + kPaso);
}

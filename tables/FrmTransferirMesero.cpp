#include "tables/FrmTransferirMesero.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Transferencias.h"
#include "tables/frmMesasAbiertas.h"

#include <QScreen>

#include <algorithm>

namespace {

// Sizes of the design (twips).
constexpr int kAnchoBoton = 1575;
constexpr int kAltoBoton = 855;
constexpr int kEntreBotones = 300;

// The login name, the full name and the terminal show; the name takes the
// width that the other two leave.
constexpr int kColumnaNombre = 3;
constexpr int kAnchoUsuario = 2400;
constexpr int kAnchoTerminal = 2400;

// Rows move by this many at a time.
constexpr int kPaso = 8;

} // namespace

FrmTransferirMesero::FrmTransferirMesero()
    : Form(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , ListaEmpleados(this, QStringLiteral("TRANSFERIR DE MESERO "))
    , cmdAceptar(PictureButton(FraBotones, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(FraBotones, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmTransferirMesero"));
    setWindowTitle(QStringLiteral("Transferir mesa"));
    cmdAceptar->setGeometry(twips::rect(0, 0, kAnchoBoton, kAltoBoton));
    cmdCancelar->setGeometry(twips::rect(kAnchoBoton + kEntreBotones, 0, kAnchoBoton, kAltoBoton));
    FraBotones->resize(twips::toPixels(2 * kAnchoBoton + kEntreBotones), twips::toPixels(kAltoBoton));
    for (QPushButton* boton : {cmdAceptar, cmdCancelar})
        boton->setAutoDefault(false);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmTransferirMesero::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmTransferirMesero::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmTransferirMesero::CmdAbajo_Click);

    // Load
    PaintTeal(this);
    PaintTeal(FraBotones);
    const auto meseros = AbrirRecordset(QStringLiteral("Vw_EmpleadosDisponibles"));
    sprEmpleados->setGrayAreaBackColor(kTeal);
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
    JoinClock(*UsrInactivo, this);
    setGeometry(screen()->geometry());
}

bool FrmTransferirMesero::onQueryUnload(UnloadMode mode)
{
    if (mode == UnloadMode::CloseBox)
        return cancelInsteadOfUnload(mode);
    return descargaPermitida();
}

void FrmTransferirMesero::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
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

void FrmTransferirMesero::cmdAceptar_Click()
{
    const std::optional<qint16> mesero = empleadoDelRenglon(sprEmpleados->activeRow());
    if (!mesero)
        return;  // no waiter touched: the dialog waits for one
    frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    if (const std::optional<MesaAbierta> mesa = mesas ? mesas->mesaElegida() : std::nullopt) {
        const Transferencia dada = DarComandaA(mesa->folio, mesa->control, *mesero, kalvo.MnIDEmpleado);
        if (dada.rechazo)
            AvisarRechazo(*dada.rechazo);
    }
    hide();
}

void FrmTransferirMesero::cmdArriba_Click()
{
    sprEmpleados->setTopRow(std::max(sprEmpleados->topRow() - kPaso, 1));
}

void FrmTransferirMesero::CmdAbajo_Click()
{
    if (renglonesQueCaben() > sprEmpleados->maxRows() + 1)
        return;
    sprEmpleados->setTopRow(sprEmpleados->topRow() + kPaso);
}

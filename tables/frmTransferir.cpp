/*
 * Builds the transfer chooser: a title, a frame with the two choice buttons, and a cancel button,
 * all sized in twips and centred on the chooser. Each choice goes through transferirCon. It stops
 * the inactivity clock and shows its dialog modally. If the dialog still exists afterwards, it
 * reads bSalirSistema and unloads it. It then unloads the chooser and either calls SalirSistema or
 * refills the open tables.
 */
#include "tables/frmTransferir.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/FrmTransferirMesa.h"
#include "tables/FrmTransferirMesero.h"
#include "tables/frmMesasAbiertas.h"

#include <QPointer>

namespace {

// Sizes of the design (twips).
constexpr int kAncho = 5400;
constexpr int kAlto = 3480;
constexpr int kAnchoBoton = 2100;
constexpr int kAltoBoton = 1200;
constexpr int kEntreBotones = 300;

// The choice and cancel buttons all get this bold 9.75-point Arial and a flat colour; autoDefault
// is off, so a focused button in the dialog does not become the one that Enter presses.
QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, const QColor& color)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setFont(StationFont(QStringLiteral("Arial"), 9.75, true));
    button->setAutoDefault(false);
    MakeFlatButton(button, color);
    return button;
}

} // namespace

frmTransferir::frmTransferir()
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("Transferir Mesa"), this))
    , FraBotones(new QWidget(this))
    , CmdMesa(boton(QStringLiteral("Mesa"), FraBotones, "CmdMesa", QColor(255, 255, 128)))
    , CmdMesero(boton(QStringLiteral("Vendedor"), FraBotones, "CmdMesero", QColor(128, 128, 255)))
    , cmdCancelar(boton(QStringLiteral("Cancelar"), this, "cmdCancelar", QColor(255, 192, 192)))
    , UsrInactividad(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("frmTransferir"));
    resize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setGeometry(twips::rect(0, 120, kAncho, 400));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetForeColor(lblTitulo, Qt::white);
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->resize(twips::toPixels(2 * kAnchoBoton + kEntreBotones), twips::toPixels(kAltoBoton));
    CmdMesa->setGeometry(twips::rect(0, 0, kAnchoBoton, kAltoBoton));
    CmdMesero->setGeometry(twips::rect(kAnchoBoton + kEntreBotones, 0, kAnchoBoton, kAltoBoton));
    cmdCancelar->resize(twips::toPixels(kAnchoBoton), twips::toPixels(kAltoBoton * 2 / 3));

    connect(CmdMesa, &QPushButton::clicked, this, &frmTransferir::CmdMesa_Click);
    connect(CmdMesero, &QPushButton::clicked, this, &frmTransferir::CmdMesero_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });
    setCancelButton(cmdCancelar);

    // Load: the buttons centred across the chooser.
    FraBotones->move((width() - FraBotones->width()) / 2, twips::toPixels(720));
    // Cancel sits 300 twips under the frame, at 720 + 1200 + 300 = 2220, and is 800 high (two
    // thirds of 1200), so it ends at 3020 of the chooser's 3480.
    cmdCancelar->move((width() - cmdCancelar->width()) / 2, twips::toPixels(720 + kAltoBoton + kEntreBotones));
    PaintTeal(this);
    SetBackColor(FraBotones, kTeal);
    JoinClock(*UsrInactividad, this);
}

void frmTransferir::CmdMesa_Click()
{
    // A dialog that a join left hidden goes first: the move gets a fresh one.
    if (FrmTransferirMesa* anterior = forms::loaded<FrmTransferirMesa>()) {
        // The old dialog is flagged with MbYaCierrame before it is unloaded, as transferirCon does
        // with each dialog it closes.
        anterior->MbYaCierrame(true);
        Unload(anterior);
    }
    FrmTransferirMesa& dialogo = forms::get<FrmTransferirMesa>();
    // False puts the shared dialog in move mode rather than join mode.
    dialogo.UnirMesas(false);
    transferirCon(&dialogo, dialogo);
}

void frmTransferir::CmdMesero_Click()
{
    auto* dialogo = new FrmTransferirMesero;
    transferirCon(dialogo, *dialogo);
}

void frmTransferir::transferirCon(QDialog* dialogo, CierreDeTransferencia& cierre)
{
    // The clock is never turned back on, because the chooser is unloaded once the dialog returns.
    UsrInactividad->setEnabled(false);
    // The dialog may be destroyed while exec runs. The guard then reads null, and neither dialogo
    // nor cierre is touched; both callers pass the same object as both.
    QPointer<QDialog> vivo(dialogo);
    dialogo->exec();
    bool salir = false;
    if (vivo) {
        cierre.MbYaCierrame(true);
        // This is read before Unload, while the dialog still exists; salir stays false when the
        // dialog was already gone.
        salir = cierre.bSalirSistema();
        Unload(dialogo);
    }
    Unload(this);
    // The open-tables refill happens only when kalvo marks that screen as loaded.
    if (salir)
        SalirSistema(this, true);
    else if (kalvo.MbMesasAbiertasCargada)
        forms::get<frmMesasAbiertas>().Llenar_Spread();
}

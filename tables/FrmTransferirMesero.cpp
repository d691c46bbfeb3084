/*
 * Shows a full-screen list of waiters. On Aceptar it hands the open-tables screen's chosen order
 * to the waiter on the active row through DarComandaA, then hides. The list, its arrows and its
 * layout come from ListaEmpleados. The constructor fills the list before it joins the inactivity
 * clock and covers the whole screen.
 */
#include "tables/FrmTransferirMesero.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Transferencias.h"
#include "tables/frmMesasAbiertas.h"

#include <QScreen>

FrmTransferirMesero::FrmTransferirMesero()
    : Form(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , ListaEmpleados(this, QStringLiteral("TRANSFERIR DE MESERO "))
    , cmdAceptar(PictureButton(FraBotones, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(FraBotones, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmTransferirMesero"));
    setWindowTitle(QStringLiteral("Transferir mesa"));
    // With autoDefault off, neither button becomes the dialog's Enter button when it takes focus.
    for (QPushButton* boton : {cmdAceptar, cmdCancelar})
        boton->setAutoDefault(false);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmTransferirMesero::cmdAceptar_Click);
    // Cancelar only hides the dialog; unloading is done elsewhere.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { subirMeseros(); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { bajarMeseros(); });

    // Load
    PaintTeal(this);
    PaintTeal(FraBotones);
    llenarMeseros(cmdAceptar, cmdCancelar);
    JoinClock(*UsrInactivo, this);
    setGeometry(screen()->geometry());
}

// The close box cancels instead of unloading.
bool FrmTransferirMesero::onQueryUnload(UnloadMode mode)
{
    if (mode == UnloadMode::CloseBox)
        return cancelInsteadOfUnload(mode);
    return descargaPermitida();
}

void FrmTransferirMesero::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    colocarMeseros(this);
}

void FrmTransferirMesero::cmdAceptar_Click()
{
    // With no waiter on the active row nothing happens, and the dialog keeps waiting.
    const std::optional<qint16> mesero = empleadoDelRenglon(sprEmpleados->activeRow());
    if (!mesero)
        return;  // no waiter touched: the dialog waits for one
    frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    // With no open-tables screen or no chosen order, the dialog just hides and nothing is
    // transferred.
    if (const std::optional<MesaAbierta> mesa = mesas ? mesas->mesaElegida() : std::nullopt) {
        const Transferencia dada = DarComandaA({mesa->folio, mesa->control}, *mesero, kalvo.MnIDEmpleado);
        // Only a refusal is shown here. In every case the dialog then hides.
        if (dada.rechazo)
            AvisarRechazo(*dada.rechazo);
    }
    hide();
}

/*
 * A modal dialog that takes a loyalty card, swiped on the card reader or typed into a text box
 * placed below the visible area, and keeps the customer it reads. Each reader data event is handed
 * to TomarDeslizamiento together with txtPassword and cmdConvertir, and Enter in the text box
 * reaches cmdConvertir as the default button; cmdConvertir_Click then reads the text with
 * LeerTarjetaCliente. An accepted card fills cliente_, sets MbValido, is recorded in Clientes when
 * online, and hides the dialog, while Cancelar clears both values and unloads it. onActivate
 * clears the box and arms the reader; onUnload closes the reader.
 */
#include "loyalty/FrmValidaCliente.h"

#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "loyalty/LecturaTarjetaCliente.h"
#include "platform/Twips.h"
#include "staff/LecturaTarjeta.h"

namespace {

// The dialog's size in twips; the hidden text box and button are placed at kAlto + 240, just past
// the bottom edge.
constexpr int kAncho = 6480;
constexpr int kAlto = 2700;
const QColor kFondo(64, 0, 0);
const QColor kMarco(128, 0, 0);

} // namespace

FrmValidaCliente::FrmValidaCliente(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , txtMensaje(new QLabel(QStringLiteral("Desplace la Tajeta"), this))
    , cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , txtPassword(new TextBox(this))
    , cmdConvertir(new QPushButton(QStringLiteral("SERV"), this))
    , MSRLectorSerial(CardReader::create())
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("FrmValidaCliente"));
    setModal(true);
    resize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    SetBackColor(this, kFondo);
    setStyleSheet(QStringLiteral("FrmValidaCliente { border: 2px solid %1; }").arg(kMarco.name()));
    txtMensaje->setObjectName(QStringLiteral("txtMensaje"));
    txtMensaje->setGeometry(twips::rect(120, 240, 6240, 600));
    txtMensaje->setAlignment(Qt::AlignCenter);
    txtMensaje->setFont(StationFont(QStringLiteral("Times New Roman"), 18, true));
    SetForeColor(txtMensaje, Qt::white);
    cmdAceptar->setText(QStringLiteral("Aceptar"));
    cmdCancelar->setText(QStringLiteral("Cancelar"));
    cmdAceptar->setGeometry(twips::rect(960, 1200, 2040, 1200));
    cmdCancelar->setGeometry(twips::rect(3480, 1200, 2040, 1200));
    // With auto-default off, a focused visible button does not take over Enter from cmdConvertir.
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);

    // Below the visible area: the text box has the focus, the button takes Enter.
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(twips::rect(240, kAlto + 240, 2415, 375));
    cmdConvertir->setObjectName(QStringLiteral("cmdConvertir"));
    cmdConvertir->setGeometry(twips::rect(2880, kAlto + 240, 1215, 495));
    cmdConvertir->setAutoDefault(false);
    setDefaultButton(cmdConvertir);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmValidaCliente::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmValidaCliente::cmdCancelar_Click);
    connect(cmdConvertir, &QPushButton::clicked, this, &FrmValidaCliente::cmdConvertir_Click);
    connect(MSRLectorSerial.get(), &CardReader::DataEvent, this,
            [this] { TomarDeslizamiento(*MSRLectorSerial, *txtPassword, *cmdConvertir); });
}

void FrmValidaCliente::onActivate()
{
    // Cleared at each activation so that an earlier card's text is not read again.
    txtPassword->clear();
    txtPassword->setFocus();
    ActivarLector();
}

void FrmValidaCliente::onUnload()
{
    MSRLectorSerial->Close();
}

// An open reader is left as it is: after a failed swipe its data events
// stay off until the dialog is loaded again.
void FrmValidaCliente::ActivarLector()
{
    if (!MSRLectorSerial->Claimed())
        armCardReaderOnActivation(*MSRLectorSerial);
}

// Ready for another swipe.
void FrmValidaCliente::cmdAceptar_Click()
{
    // Aceptar stays disabled until an empty Enter, a refused card or an accepted card enables it
    // again.
    cmdAceptar->setEnabled(false);
    txtMensaje->setText(QStringLiteral("Pase su tarjeta!"));
    txtPassword->clear();
    txtPassword->setFocus();
}

void FrmValidaCliente::cmdCancelar_Click()
{
    // Clearing both values means a cancelled dialog never leaves an earlier customer marked as
    // valid.
    cliente_ = {};
    MbValido = false;
    txtPassword->clear();
    Unload(this);
}

// The card text in txtPassword, swiped or typed; an empty line only
// enables "Aceptar" again.
void FrmValidaCliente::cmdConvertir_Click()
{
    if (txtPassword->text().isEmpty()) {
        cmdAceptar->setEnabled(true);
        return;
    }
    // MbOnLine is passed to the reading and also decides below whether the customer is written to
    // Clientes.
    const LecturaTarjetaCliente lectura = LeerTarjetaCliente(txtPassword->text(), MbOnLine);
    switch (lectura.resultado) {
    case LecturaTarjetaCliente::Resultado::Invalida:
        esperarOtraTarjeta(QStringLiteral("Tarjeta inválida"));
        return;
    case LecturaTarjetaCliente::Resultado::Rechazada:
        esperarOtraTarjeta(lectura.aviso);
        return;
    case LecturaTarjetaCliente::Resultado::Aceptada:
        cliente_ = lectura.cliente;
        if (MbOnLine)
            GuardarCliente();
        MbValido = true;
        cmdAceptar->setEnabled(true);
        // The dialog is hidden rather than unloaded, so onUnload does not close the reader and
        // cliente_ and MbValido remain set.
        hide();
        return;
    }
}

void FrmValidaCliente::esperarOtraTarjeta(const QString& aviso)
{
    // Clears the box, enables Aceptar, shows the message and puts the focus back on the box, so
    // the next swipe or typed card lands there.
    txtPassword->clear();
    cmdAceptar->setEnabled(true);
    MostrarMensaje(aviso, EstiloMsg::Aceptar);
    txtPassword->setFocus();
}

// The global function is called with :: because this member has the same name; an unqualified call
// would resolve to the member itself.
void FrmValidaCliente::GuardarCliente()
{
    ::GuardarCliente(cliente_);
}

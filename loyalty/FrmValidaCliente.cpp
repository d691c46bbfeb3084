#include "loyalty/FrmValidaCliente.h"

#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

namespace {

const QColor kFondo(64, 0, 0);
const QColor kMarco(128, 0, 0);

} // namespace

FrmValidaCliente::FrmValidaCliente(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , txtMensaje(new QLabel(QStringLiteral("Desplace la Tajeta"), this))
    , cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
{
    setObjectName(QStringLiteral("FrmValidaCliente"));
    setModal(true);
    resize(twips::toPixels(6480), twips::toPixels(2700));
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
    setCancelButton(cmdCancelar);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmValidaCliente::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmValidaCliente::cmdCancelar_Click);
}

// Ready for another swipe.
void FrmValidaCliente::cmdAceptar_Click()
{
    cmdAceptar->setEnabled(false);
    txtMensaje->setText(QStringLiteral("Pase su tarjeta!"));
}

void FrmValidaCliente::cmdCancelar_Click()
{
    MdCliente = 0;
    Unload(this);
}

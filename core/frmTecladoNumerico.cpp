/*
 * Runs a modal whole-number keypad. The digit keys from teclasDeNumeros rewrite txtNumero through
 * textoTrasTecla. Aceptar turns the display into MnDato with numberShown, Cancelar sets MnDato to
 * 0 and raises Cancelado, and cmdDesc shows "~" for -1. onActivate resets the title, the flag, the
 * display and the buttons on every show. Mouse presses and moves restart the inactivity clock.
 */
#include "core/frmTecladoNumerico.h"

#include "core/Bitacora.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

constexpr int kRightLeft = 5280;
constexpr int kRightWidth = 1575;

// The display's number: 0 when empty, -1 for "~"; anything else that is not
// digits (a digit after "~", a typed letter) counts as empty.
qint32 numberShown(const QString& display)
{
    // Some traces: "12" gives 12, "~" gives -1, and "" or "1A" gives 0. The display's maximum
    // length of 4 keeps toInt within range.
    const QString text = display.trimmed();
    if (text == "~")
        return -1;
    static const QRegularExpression digits("^[0-9]+$");
    return digits.match(text).hasMatch() ? text.toInt() : 0;
}

} // namespace

frmTecladoNumerico::frmTecladoNumerico(QWidget* parent)
    : Teclado(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblTituloForma(new QLabel(this)),
      cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), "Aceptar")),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), "Cancelar")),
      cmdDesc(new QPushButton("ABIERTO", this)),
      txtNumero(new TextBox(this)),
      UsrInactividad(new RelojInactividad(this))
{
    setObjectName("frmTecladoNumerico");
    resize(twips::toPixels(7344), twips::toPixels(5304));

    lblTituloForma->setObjectName("lblTituloForma");
    lblTituloForma->setGeometry(twips::rect(0, 0, 7335, 375));
    lblTituloForma->setAlignment(Qt::AlignCenter);
    lblTituloForma->setFont(StationFont("Arial", 12, true));
    SetBackColor(lblTituloForma, QColor(0, 255, 255));

    // Each key calls pressKey with its index: 0 to 9 for the digits, 10 and 11 for the two editing
    // keys.
    cmdDigito = teclasDeNumeros(720, [this](int index) { pressKey(index); });

    cmdAceptar->setGeometry(twips::rect(kRightLeft, 840, kRightWidth, 855));
    cmdCancelar->setGeometry(twips::rect(kRightLeft, 1800, kRightWidth, 855));
    cmdDesc->setObjectName("cmdDesc");
    cmdDesc->setGeometry(twips::rect(kRightLeft, 2760, kRightWidth, 855));
    cmdDesc->setFont(StationFont("Times New Roman", 6.6, true));
    cmdDesc->hide();

    txtNumero->setObjectName("txtNumero");
    txtNumero->setGeometry(twips::rect(kRightLeft, 3840, kRightWidth, 555));
    txtNumero->setMaxLength(4);
    txtNumero->setAlignment(Qt::AlignCenter);
    prepararPantalla(txtNumero);
    // The box validates as it loses the focus, also while the keypad is destroyed.
    soloLoDeLasTeclas(txtNumero, [desc = QPointer<QPushButton>(cmdDesc)] { return desc && !desc->isHidden(); });

    connect(cmdAceptar, &QPushButton::clicked, this, &frmTecladoNumerico::pressAceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTecladoNumerico::pressCancelar);
    connect(cmdDesc, &QPushButton::clicked, this, [this] {
        txtNumero->setText("~");
        // Aceptar computes MnDato again from the display, and "~" gives -1 there too.
        MnDato = -1;
    });

    // Load; no button is the default one.
    EscribirBitacora("frmTecladoNumerico.load");
    cargarMarco(*UsrInactividad, cmdCancelar, nullptr);
}

void frmTecladoNumerico::onActivate()
{
    lblTituloForma->setText(MsTituloForma);
    cancelado_ = false;
    txtNumero->setText(defaultNum_);
    // Both buttons are enabled again here because pressAceptar disables them.
    cmdAceptar->setEnabled(true);
    cmdCancelar->setEnabled(true);
    txtNumero->setFocus();
}

bool frmTecladoNumerico::onQueryUnload(UnloadMode mode)
{
    return cancelInsteadOfUnload(mode);
}

void frmTecladoNumerico::onUnload()
{
    EscribirBitacora("frmtecladonumerico.unload");
}

bool frmTecladoNumerico::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses and moves restart the clock. Every event still passes on to the base
    // filter.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
        UsrInactividad->Reiniciar();
    return Form::eventFilter(watched, event);
}

void frmTecladoNumerico::pressKey(int index)
{
    txtNumero->setText(textoTrasTecla(txtNumero->text(), index));
    txtNumero->deselect();
    txtNumero->end(false);
}

void frmTecladoNumerico::pressAceptar()
{
    // The buttons are disabled before accept, so a second press cannot act on the same show.
    cmdAceptar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    MnDato = numberShown(txtNumero->text());
    UsrInactividad->setEnabled(false);
    accept();
}

void frmTecladoNumerico::pressCancelar()
{
    MnDato = 0;
    // cancelado_ is what Cancelado() reports. onActivate clears it on the next show.
    cancelado_ = true;
    reject();
}

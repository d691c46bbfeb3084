/*
 * Runs the permission check. A swipe, from the reader or typed by a wedge reader, lands in the
 * hidden txtPassword and presses cmdConvertir. convertir joins the lines through one LineasTarjeta
 * that every instance of the dialog shares. A finished swipe goes through IdentificarEmpleado to
 * validar, which counts the employee's Vw_Permisos rows for permiso_. A match sets valido_ and
 * hides the dialog; anything else leaves it open with a message.
 */
#include "staff/FrmValidaPermiso.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/LecturaTarjeta.h"
#include "staff/LineasTarjeta.h"

namespace {

constexpr int kAncho = 6444;
constexpr int kAlto = 2688;
const QColor kRojoOscuro(64, 0, 0);
const QColor kRojo(128, 0, 0);

// The swipe being typed: kept from one load of the dialog to the next.
LineasTarjeta& lineas()
{
    static LineasTarjeta swipe;
    return swipe;
}

// The picture buttons share a top of 1260 twips and one size, and differ only in left: 960 for
// Aceptar, 3480 for Cancelar. autoDefault is off so that Enter goes to cmdConvertir.
QPushButton* botonConImagen(QWidget* padre, const char* nombre, const QIcon& imagen, const QString& texto, int left)
{
    QPushButton* boton = PictureButton(padre, nombre, imagen, texto);
    boton->setText(texto);
    boton->setFont(StationFont(QStringLiteral("Arial"), 9.6, true));
    boton->setAutoDefault(false);
    boton->setGeometry(twips::rect(left, 1260, 1995, 1215));
    return boton;
}

} // namespace

FrmValidaPermiso::FrmValidaPermiso(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::FramelessWindowHint),
      fraPanel(new QFrame(this)),
      txtMensaje(new QLabel(QStringLiteral("Desplace la Tajeta"), fraPanel)),
      cmdAceptar(botonConImagen(fraPanel, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar"), 960)),
      cmdCancelar(botonConImagen(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar"), 3480)),
      txtPassword(new TextBox(fraPanel)),
      cmdConvertir(new QPushButton(QStringLiteral("SERV"), fraPanel)),
      MSRLectorSerial(CardReader::create())
{
    setObjectName(QStringLiteral("FrmValidaPermiso"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    SetBackColor(this, kRojoOscuro);

    fraPanel->setObjectName(QStringLiteral("fraPanel"));
    fraPanel->setGeometry(0, 0, width(), height());
    fraPanel->setAutoFillBackground(true);
    SetBackColor(fraPanel, kRojo);

    txtMensaje->setObjectName(QStringLiteral("txtMensaje"));
    txtMensaje->setGeometry(twips::rect(120, 240, kAncho - 240, 855));
    txtMensaje->setFont(StationFont(QStringLiteral("Times New Roman"), 18, true));
    txtMensaje->setAlignment(Qt::AlignCenter);
    txtMensaje->setWordWrap(true);
    SetForeColor(txtMensaje, Qt::white);

    // Below the visible area: the text box has the focus, the button takes Enter.
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(twips::rect(240, kAlto + 240, 2415, 375));
    cmdConvertir->setObjectName(QStringLiteral("cmdConvertir"));
    cmdConvertir->setGeometry(twips::rect(2880, kAlto + 240, 1215, 495));
    cmdConvertir->setDefault(true);
    // cmdCancelar is a child of the form, not of fraPanel, and fraPanel covers the whole form, so
    // raise() keeps the button drawn above the panel.
    cmdCancelar->raise();

    connect(cmdConvertir, &QPushButton::clicked, this, [this] { convertir(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });
    connect(MSRLectorSerial.get(), &CardReader::DataEvent, this,
            [this] { TomarDeslizamiento(*MSRLectorSerial, *txtPassword, *cmdConvertir); });

    // Load
    armCardReaderOnLoad(*MSRLectorSerial);
}

void FrmValidaPermiso::onActivate()
{
    txtPassword->setFocus();
}

// One line of txtPassword, ended by Enter or put there by the reader.
void FrmValidaPermiso::convertir()
{
    const QString linea = txtPassword->text();
    if (!linea.isEmpty()) {
        // agregar returns the upper-cased swipe only with its last line. Example: '%T1_' returns
        // nothing, then 'ÑT2_' returns '%T1_ÑT2'. Either way the box is cleared for the next line.
        const std::optional<QString> tarjeta = lineas().agregar(linea);
        txtPassword->clear();
        if (tarjeta)
            validar(IdentificarEmpleado(*tarjeta, true));
    }
    cmdAceptar->setEnabled(true);
}

void FrmValidaPermiso::validar(qint16 empleado)
{
    empleado_ = empleado;
    // Both 0 (the card fails the MD5 check) and -1 (nobody, or no key) land here. The buffer is
    // emptied so the next swipe starts clean, and the focus goes back to the hidden box.
    if (empleado_ <= 0) {
        txtPassword->clear();
        lineas().vaciar();
        MostrarMensaje(QStringLiteral("Tarjeta inválida"), EstiloMsg::Aceptar);
        txtPassword->setFocus();
        return;
    }
    // An empty answer (the count could not be read) counts as 0.
    const double permisos = NumeroDeCampo(QStringLiteral("Count(*)"), QStringLiteral("Vw_Permisos"),
                                          "ID_Empleado=" + NumeroSQL(empleado_)
                                              + " AND ID_Permiso = " + NumeroSQL(permiso_));
    // Any nonzero count passes; hide() ends the caller's exec() with valido_ true.
    if (permisos != 0) {
        valido_ = true;
        hide();
        return;
    }
    // The dialog stays open with a new prompt. The swipe buffer is already empty, because agregar
    // emptied it when it returned the swipe.
    txtMensaje->setText(QStringLiteral("Reintentar?"));
    MostrarMensaje(QStringLiteral("No tiene permisos!"), EstiloMsg::Aceptar);
}

void FrmValidaPermiso::aceptar()
{
    // Stays disabled until convertir takes the next line, so presses in between do nothing.
    cmdAceptar->setEnabled(false);
    txtMensaje->setText(QStringLiteral("Pase su tarjeta!"));
    txtPassword->clear();
    txtPassword->setFocus();
}

/*
 * Builds the fixed-size card-administration login. Aceptar looks up the stored key of the named
 * user among employees whose work group holds permission 27, and checks the typed key against it
 * with ClaveSupervisorCorrecta. On success the login hides, FrmAltaTarjetas runs modally, and the
 * login unloads once that closes. A failure shows a message and clears both boxes for another try.
 * Cancelar returns to the access screen, and each "..." button fills its box from an on-screen
 * keyboard.
 */
#include "staff/FrmLogin.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "platform/Twips.h"
#include "staff/ClaveSupervisor.h"
#include "staff/FrmAltaTarjetas.h"
#include "staff/frmAcceso.h"

#include <QStyle>

namespace {

// The dialog's fixed size in twips.
constexpr int kAncho = 7080;
constexpr int kAlto = 3492;
// Permission to give cards to other employees.
constexpr int kPermisoTarjetas = 27;

QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre, const QRect& lugar)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    label->setGeometry(lugar);
    label->setFont(StationFont(QStringLiteral("Arial"), 9.75, true));
    SetForeColor(label, Qt::white);
    return label;
}

TextBox* caja(QWidget* padre, const QString& nombre, const QRect& lugar)
{
    auto* box = new TextBox(padre);
    box->setObjectName(nombre);
    box->setGeometry(lugar);
    box->setFont(StationFont(QStringLiteral("Arial"), 9.75));
    return box;
}

QPushButton* teclado(QWidget* padre, int indice, const QRect& lugar)
{
    auto* button = new QPushButton(QStringLiteral("..."), padre);
    SetControlIndex(button, QStringLiteral("cmdTeclado"), indice);
    button->setGeometry(lugar);
    button->setToolTip(QStringLiteral("Teclado"));
    button->setAutoDefault(false);
    return button;
}

} // namespace

FrmLogin::FrmLogin(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      lblAviso(etiqueta(QStringLiteral("Existen usuarios sin numero de tarjeta"), this, "lblAviso",
                        twips::rect(120, 120, kAncho - 240, 375))),
      lblUsuario(etiqueta(QStringLiteral("Usuario:"), this, "lblUsuario", twips::rect(240, 780, 1335, 375))),
      txtUsuario(caja(this, QStringLiteral("txtUsuario"), twips::rect(1680, 720, 3495, 405))),
      lblContraseña(etiqueta(QStringLiteral("Contraseña:"), this, "lblContraseña", twips::rect(240, 1380, 1335, 375))),
      txtContraseña(caja(this, QStringLiteral("txtContraseña"), twips::rect(1680, 1320, 3495, 405))),
      cmdTeclado{teclado(this, 0, twips::rect(5280, 675, 615, 495)), teclado(this, 1, twips::rect(5280, 1275, 615, 495))},
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      Image1(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    lblAviso->setAlignment(Qt::AlignCenter);
    SetForeColor(lblAviso, Qt::red);
    txtContraseña->setPasswordChar('*');
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(twips::rect(1680, 2280, 1455, 615));
    // Enter presses Aceptar. The other buttons are not auto-default, so giving them focus does not
    // move Enter to them.
    cmdAceptar->setDefault(true);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(3720, 2280, 1455, 615));
    cmdCancelar->setAutoDefault(false);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(360, 2220, 720, 720));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(twips::toPixels(720)));

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    // Each lambda captures its own index, so button 0 fills the user box and button 1 fills the
    // key box.
    for (int indice = 0; indice < cmdTeclado.size(); ++indice)
        connect(cmdTeclado[indice], &QPushButton::clicked, this, [this, indice] { cmdTeclado_Click(indice); });

    // Load
    PaintTeal(this);
}

// Only an employee whose work group holds the card permission, with his own key.
void FrmLogin::cmdAceptar_Click()
{
    // A user in several groups that hold the permission yields one row per group. Only the first
    // row's key is read. The user name is quoted through TextoSQL.
    const auto filas = AbrirRecordset(
        "SELECT Contraseña FROM Empleado"
        " INNER JOIN EmpleadosXGrupo ON Empleado.ID_Empleado = EmpleadosXGrupo.ID_Empleado"
        " INNER JOIN PermisosXGrupo_Trabajo"
        " ON EmpleadosXGrupo.ID_Grupo_Trabajo = PermisosXGrupo_Trabajo.ID_Grupo_Trabajo"
        " WHERE PermisosXGrupo_Trabajo.ID_Permiso = " + NumeroSQL(kPermisoTarjetas)
        + " AND Empleado.Usuario = " + TextoSQL(txtUsuario->text()));
    // A query that fails and a user not found give the same message.
    if (!filas || filas->eof()) {
        otraVez(QStringLiteral("El usuario es inválido o no tiene privilegios suficientes"));
        return;
    }
    // The typed key is compared with the stored Contraseña of the first row.
    if (!ClaveSupervisorCorrecta(txtContraseña->text(), TextoDeValor(filas->field(0)))) {
        otraVez(QStringLiteral("La contraseña es incorrecta"));
        return;
    }
    // The login is hidden while the card list runs modally, and is unloaded only after the list
    // closes.
    hide();
    auto* lista = new FrmAltaTarjetas;
    lista->exec();
    Unload(this);
}

void FrmLogin::otraVez(const QString& mensaje)
{
    MostrarMensaje(mensaje, EstiloMsg::Aceptar);
    txtUsuario->clear();
    txtContraseña->clear();
    // Focus returns to the user box, so the next attempt starts from the user name.
    txtUsuario->setFocus();
}

void FrmLogin::cmdCancelar_Click()
{
    // The access screen is shown before this dialog unloads, so a screen stays up in between.
    hide();
    forms::get<frmAcceso>().mostrar();
    Unload(this);
}

void FrmLogin::cmdTeclado_Click(int index)
{
    auto* teclado = new frmTecladoLibre;
    // The title and the mask follow the index: the key gets '*', and the user gets a null QChar.
    teclado->MsTitulo = index == 0 ? QStringLiteral("Ingresar usuario") : QStringLiteral("Ingresar contraseña");
    teclado->txtTexto->setPasswordChar(index == 1 ? QChar('*') : QChar());
    // The keyboard's inactivity clock is disabled while it is open.
    teclado->UsrInactivo->setEnabled(false);
    teclado->MfTecladoQWERTY = true;
    teclado->txtTexto->clear();
    teclado->exec();
    (index == 0 ? txtUsuario : txtContraseña)->setText(teclado->MsTexto);
    Unload(teclado);
}

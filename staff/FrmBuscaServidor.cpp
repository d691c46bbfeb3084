/*
 * Asks whether this computer should become the branch server and acts on a swiped card. Aceptar
 * asks for the swipe; the lines typed or sent by the reader reach txtPassword, and each Enter
 * clicks SERV, which collects lines until a whole card is read. convertir identifies the employee
 * and checks the permission, and avisarTerminales writes the new server into this terminal's
 * settings, then tells each other terminal over TCP and marks it reachable or not. The form
 * unloads on success or when the permission is missing, and stays up after an invalid card or a
 * failed query.
 */
#include "staff/FrmBuscaServidor.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/frmAcceso.h"

#include <QList>

namespace {

// Permission ID looked up in Vw_Permisos for the employee who swipes.
constexpr int kPermisoServidor = 57;

const QString kPregunta = QStringLiteral("Convertir en servidor?");

struct Terminal {
    qint32 id = 0;
    QString direccion;
};

// Both buttons share the same top, size and font; only the left edge differs.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int izquierda)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, 1680, 1695, 735));
    button->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    button->setAutoDefault(false);
    return button;
}

void escribirErrorLector(const std::exception& error)
{
    // Reader errors go to the log file and are not shown on screen.
    EscribirBitacora(QStringLiteral("ErrorMSR") + QString::fromLocal8Bit(error.what()));
}

} // namespace

FrmBuscaServidor::FrmBuscaServidor(QWidget* parent)
    : Form<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint)
    , txtMensaje(new QLabel(QStringLiteral("Convertir en Servidor?"), this))
    , cmdAceptar(boton(this, "cmdAceptar", QStringLiteral("Aceptar"), 1200))
    , cmdCancelar(boton(this, "cmdCancelar", QStringLiteral("Cancelar"), 3600))
    , enviar(new ctlComCliente(this))
    , MSRLectorSerial(CardReader::create())
    , txtPassword(new TextBox(this))
    , cmdConvertir(new QPushButton(QStringLiteral("SERV"), this))
{
    setObjectName(QStringLiteral("FrmBuscaServidor"));
    resize(twips::toPixels(6480), twips::toPixels(2748));
    txtMensaje->setObjectName(QStringLiteral("txtMensaje"));
    txtMensaje->setGeometry(twips::rect(240, 240, 6000, 1200));
    txtMensaje->setAlignment(Qt::AlignCenter);
    txtMensaje->setWordWrap(true);
    txtMensaje->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    SetForeColor(txtMensaje, Qt::white);
    enviar->setObjectName(QStringLiteral("enviar"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(twips::rect(7000, 0, 2415, 375));
    cmdConvertir->setObjectName(QStringLiteral("cmdConvertir"));
    cmdConvertir->setGeometry(twips::rect(7000, 600, 1455, 615));
    cmdConvertir->setFocusPolicy(Qt::NoFocus);
    cmdConvertir->setDefault(true);

    // Enter in the hidden text box clicks SERV, so each line from a keyboard-wedge reader is
    // handed on at once.
    connect(txtPassword, &QLineEdit::returnPressed, cmdConvertir, &QPushButton::click);
    connect(cmdConvertir, &QPushButton::clicked, this, &FrmBuscaServidor::cmdConvertir_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmBuscaServidor::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });
    // A swipe on the serial reader arrives as DataEvent and is handled by lecturaTarjeta.
    connect(MSRLectorSerial.get(), &CardReader::DataEvent, this, &FrmBuscaServidor::lecturaTarjeta);

    // Load: a reader that cannot be opened leaves the keyboard-wedge lines.
    PaintTeal(this);
    try {
        armCardReaderOnLoad(*MSRLectorSerial);
    } catch (const std::exception& error) {
        escribirErrorLector(error);
    }
}

void FrmBuscaServidor::onUnload()
{
    try {
        // The reader is released before it is closed; a failure at either step is logged and does
        // not stop the unload.
        MSRLectorSerial->Release();
        MSRLectorSerial->Close();
    } catch (const std::exception& error) {
        escribirErrorLector(error);
    }
}

void FrmBuscaServidor::lecturaTarjeta()
{
    try {
        // Events stay off while the swipe is handled, so a second swipe cannot arrive during it.
        MSRLectorSerial->setDataEventEnabled(false);
        txtPassword->setText(TextoTarjeta(MSRLectorSerial->Track1Data(), MSRLectorSerial->Track2Data()));
        cmdConvertir->click();
        // The click can unload the form, and events are turned back on only while it is still
        // loaded.
        if (IsLoaded(this))
            MSRLectorSerial->setDataEventEnabled(true);
    } catch (const std::exception& error) {
        escribirErrorLector(error);
    }
}

void FrmBuscaServidor::cmdAceptar_Click()
{
    // Aceptar stays disabled until cmdConvertir_Click restores the question.
    cmdAceptar->setEnabled(false);
    txtMensaje->setText(QStringLiteral("Pase su tarjeta!"));
    txtPassword->clear();
    txtPassword->setFocus();
}

// "SERV": one line of a swipe; a whole swipe is checked and acted on.
void FrmBuscaServidor::cmdConvertir_Click()
{
    const QString linea = txtPassword->text();
    if (!linea.isEmpty()) {
        const std::optional<QString> tarjeta = lineas_.agregar(linea);
        txtPassword->clear();
        // A false return means the form has unloaded, so its widgets are no longer touched.
        if (tarjeta && !convertir(*tarjeta))
            return;
    }
    txtMensaje->setText(kPregunta);
    cmdAceptar->setEnabled(true);
}

// Returns true when the screen stays up and false when it has unloaded. An ID below 1 means the
// card is unknown: the input and collected lines are cleared so the next swipe starts over.
bool FrmBuscaServidor::convertir(const QString& tarjeta)
{
    kalvo.MnIDEmpleado = IdentificarEmpleado(tarjeta, true);
    if (kalvo.MnIDEmpleado < 1) {
        vaciarEntrada();
        MostrarMensaje(QStringLiteral("Tarjeta inválida"), EstiloMsg::Aceptar);
        txtPassword->setFocus();
        return true;
    }
    // A query that fails is reported and changes nothing: the screen stays.
    const std::unique_ptr<db::Recordset> permiso =
        AbrirRecordset("SELECT Count(*) as Permiso FROM Vw_Permisos WHERE ID_Empleado=" + NumeroSQL(kalvo.MnIDEmpleado)
                       + " AND ID_Permiso = " + NumeroSQL(kPermisoServidor));
    if (!permiso)
        return true;
    // No row, or a count that reads as 0, means no permission: the message is shown and the form
    // closes.
    if (permiso->eof() || NumeroAlInicio(TextoDeValor(permiso->field(0))) == 0) {
        MostrarMensaje(QStringLiteral("No tiene permisos!"), EstiloMsg::Aceptar);
        Unload(this);
        return false;
    }
    if (!avisarTerminales())
        return true;
    Unload(this);
    return false;
}

// This computer becomes the server in its own settings and in every other
// terminal's; false when the other terminals could not be read (reported),
// before anything changed.
bool FrmBuscaServidor::avisarTerminales()
{
    // The terminal ID is taken from this computer's own settings, so only the other terminals are
    // read.
    kalvo.MnTerminal = TerminalConfigurada();
    const std::unique_ptr<db::Recordset> otras = AbrirRecordset(
        "SELECT Id_Terminal, Direccion_IP FROM Terminal WHERE Id_Terminal <> " + NumeroSQL(kalvo.MnTerminal));
    if (!otras)
        return false;
    QList<Terminal> terminales;
    // All terminals are read before any setting changes, so a failure here leaves everything as it
    // was.
    for (; !otras->eof(); otras->moveNext())
        terminales.append({otras->field(0).toInt(), TextoDeValor(otras->field(1))});

    // This terminal's settings are written before any other terminal is contacted.
    Settings::write(QStringLiteral("Servidor"), kalvo.MsServidor);
    Settings::write(QStringLiteral("ServEncontrado"), QStringLiteral("1"));
    // The access screen's logo animation is stopped when that screen is loaded.
    if (frmAcceso* acceso = forms::loaded<frmAcceso>())
        acceso->tmrMoverLogo->stop();
    // An unreachable terminal is marked and the next one is told; sends are not checked.
    for (const Terminal& terminal : terminales) {
        txtMensaje->setText("Buscando Terminal " + QString::number(terminal.id) + " IP: " + terminal.direccion);
        const QString condicion = "Id_Terminal=" + NumeroSQL(terminal.id);
        // A reachable terminal gets the server name, the found flag and a restart flag, and its
        // row is marked 'A'; one that cannot be reached is marked 'D'.
        if (enviar->ConectarTcp(terminal.direccion)) {
            enviar->enviar("!REGEDIT Servidor|" + kalvo.MsServidor);
            enviar->enviar(QStringLiteral("!REGEDIT ServEncontrado|1"));
            enviar->enviar(QStringLiteral("!REGEDIT Restart|1"));
            ActualizarTabla(QStringLiteral("Terminal"), QStringLiteral("Estado_Terminal='A'"), condicion);
            enviar->Desconectar();
        } else {
            ActualizarTabla(QStringLiteral("Terminal"), QStringLiteral("Estado_Terminal='D'"), condicion);
        }
    }
    return true;
}

void FrmBuscaServidor::vaciarEntrada()
{
    // Clearing the collected lines as well makes the next swipe start a new card.
    txtPassword->clear();
    lineas_.vaciar();
}

/*
 * Builds the full-screen, frameless access screen where an employee signs in by typing or by
 * swiping a card. The password box and the Accesar button sit to the right of the visible area.
 * Return in the box and a card swipe both end in cmdAccesar's click, and the button is disabled
 * while kalvo.MbConectado is false. Activation arms the card reader, deactivation releases it and
 * a click on the background cycles it, while Ctrl+A or a click on the logo calls
 * AbrirAltaTarjetas.
 */
#include "staff/frmAcceso.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "staff/AltaTarjetas.h"
#include "staff/IdentificarEmpleado.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// Where the logo starts bouncing, in twips from the top left corner.
constexpr double kInicioLogo = 1500;

const QColor kAmarilloOscuro(128, 128, 0);
const QColor kVerdeClaro(128, 255, 128);

// The logo shown when the program's folder holds no "Logo.Vrn".
QPixmap logoPropio()
{
    QPixmap logo(twips::toPixels(3600), twips::toPixels(1500));
    logo.fill(Qt::transparent);
    QPainter pintor(&logo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::white, 3));
    pintor.setBrush(kTeal);
    // Inset by 2 pixels so that the 3-pixel pen, drawn centred on the edge, stays inside the
    // pixmap.
    pintor.drawRoundedRect(logo.rect().adjusted(2, 2, -2, -2), 18, 18);
    pintor.setFont(StationFont(QStringLiteral("Arial"), 30, true));
    pintor.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("KALVO"));
    return logo;
}

// The screen's mouse pointer: a small white dot ringed in teal.
QPixmap punteroPropio()
{
    QPixmap puntero(16, 16);
    puntero.fill(Qt::transparent);
    QPainter pintor(&puntero);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(kTeal, 2));
    pintor.setBrush(Qt::white);
    // The 12-pixel circle sits 2 pixels in on each side so that its 2-pixel pen is not clipped.
    pintor.drawEllipse(QRectF(2, 2, 12, 12));
    return puntero;
}

// Both alert grids get the same bare black look and start hidden.
void prepararLista(Grid* lista, const QString& nombre)
{
    lista->setObjectName(nombre);
    lista->setColHeadersVisible(false);
    lista->setRowHeadersVisible(false);
    lista->setGridLinesVisible(false);
    lista->setScrollBarsVisible(false);
    lista->setBorderVisible(false);
    lista->setBackColor(Qt::black);
    lista->setGrayAreaBackColor(Qt::black);
    lista->hide();
}

} // namespace

frmAcceso::frmAcceso()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , MSRLectorSerial(CardReader::create())
    , txtPassword(new TextBox(this))
    , cmdAccesar(new QPushButton(QStringLiteral("Accesar"), this))
    , PicLogo(new QLabel(this))
    , picMouseIcon(new QLabel(this))
    , lblKalvo(new QLabel(QStringLiteral("KALVO POS"), this))
    , lblterm(new QLabel(QStringLiteral("Nombre Terminal"), this))
    , lblIngresando(new QLabel(QStringLiteral("Ingresando al sistema ..."), this))
    , lblFechaTrabajo(new QLabel(QStringLiteral("Fecha Trabajo"), this))
    , lblDesconectada(new QLabel(QStringLiteral("ESTA TERMINAL NO SE ENCUENTRA ACTIVA"), this))
    , fraAlertas(new QFrame(this))
    , spfTerminales(new Grid(fraAlertas))
    , spfImpresoras(new Grid(fraAlertas))
    , tmrMoverLogo(new QTimer(this))
    , tmrBuscaServidor(new QTimer(this))
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("frmAcceso"));
    // This window is not counted when Qt decides whether closing the last window quits the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetBackColor(this, Qt::black);
    SetKeyPreview(this, true);

    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setFrame(false);
    // Placed at the screen width, so the box and the button start beyond the right edge.
    txtPassword->setGeometry(twips::rect(twips::kScreenWidth, 0, 2415, 375));
    cmdAccesar->setObjectName(QStringLiteral("cmdAccesar"));
    cmdAccesar->setGeometry(twips::rect(twips::kScreenWidth, 600, 1455, 615));
    // Without focus, the button never takes it away from txtPassword.
    cmdAccesar->setFocusPolicy(Qt::NoFocus);

    PicLogo->setObjectName(QStringLiteral("PicLogo"));
    // Mouse events on the logo go through eventFilter.
    PicLogo->installEventFilter(this);
    picMouseIcon->setObjectName(QStringLiteral("picMouseIcon"));
    picMouseIcon->setPixmap(punteroPropio());
    picMouseIcon->hide();

    lblKalvo->setObjectName(QStringLiteral("lblKalvo"));
    SetForeColor(lblKalvo, Qt::white);
    lblKalvo->setFont(StationFont(QStringLiteral("Arial"), 18, true));
    lblKalvo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblterm->setObjectName(QStringLiteral("lblterm"));
    SetForeColor(lblterm, kVerdeClaro);
    lblIngresando->setObjectName(QStringLiteral("lblIngresando"));
    SetForeColor(lblIngresando, kAmarilloOscuro);
    lblIngresando->setFont(StationFont(QStringLiteral("MS Sans Serif"), 23.4, true));
    lblIngresando->setAlignment(Qt::AlignCenter);
    lblIngresando->hide();
    lblFechaTrabajo->setObjectName(QStringLiteral("lblFechaTrabajo"));
    SetForeColor(lblFechaTrabajo, Qt::white);
    lblFechaTrabajo->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    lblFechaTrabajo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblDesconectada->setObjectName(QStringLiteral("lblDesconectada"));
    SetForeColor(lblDesconectada, Qt::red);
    lblDesconectada->setFont(StationFont(QStringLiteral("Arial"), 18, true));
    lblDesconectada->setAlignment(Qt::AlignCenter);
    lblDesconectada->hide();
    // Clicks on these labels fall through to the form, so they still clear the box and cycle the
    // reader.
    for (QLabel* etiqueta : {lblKalvo, lblterm, lblIngresando, lblFechaTrabajo, lblDesconectada})
        etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);

    fraAlertas->setObjectName(QStringLiteral("fraAlertas"));
    // Disabled, so the grids take no input.
    fraAlertas->setEnabled(false);
    fraAlertas->setGeometry(twips::rect(20, 600, 9000, 6000));
    prepararLista(spfTerminales, QStringLiteral("spfTerminales"));
    prepararLista(spfImpresoras, QStringLiteral("spfImpresoras"));

    tmrMoverLogo->setObjectName(QStringLiteral("tmrMoverLogo"));
    tmrMoverLogo->setInterval(200);
    tmrBuscaServidor->setObjectName(QStringLiteral("tmrBuscaServidor"));
    tmrBuscaServidor->setInterval(9999);

    // Return in the box follows the same path as the button and a card swipe.
    connect(txtPassword, &QLineEdit::returnPressed, cmdAccesar, &QPushButton::click);
    connect(cmdAccesar, &QPushButton::clicked, this, [this] { cmdAccesar_Click(); });
    connect(tmrMoverLogo, &QTimer::timeout, this, [this] { tmrMoverLogo_Timer(); });
    connect(tmrBuscaServidor, &QTimer::timeout, this, [this] { tmrBuscaServidor_Timer(); });
    conectar = [] { return ConectarBaseDatos(); };
    connect(MSRLectorSerial.get(), &CardReader::DataEvent, this, [this] { lecturaTarjeta(); });
    connect(MSRLectorSerial.get(), &CardReader::DirectIOEvent, this, [](qint32, qint32, const QString& texto) {
        EscribirBitacora(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>> TARJETA: ") + texto);
    });
    connect(MSRLectorSerial.get(), &CardReader::ErrorEvent, this, [](qint32, qint32, qint32, qint32 respuesta) {
        EscribirBitacora(QStringLiteral(">>>>>>>>>>>>>>>>>>TARJETA ERR:") + QString::number(respuesta));
    });

    // Load
    ConfigurarPantalla(this);
    const QString logo = QCoreApplication::applicationDirPath() + QStringLiteral("/Logo.Vrn");
    QPixmap dibujo;
    // A missing or unreadable Logo.Vrn falls back to the drawn logo.
    if (!QFileInfo::exists(logo) || !dibujo.load(logo))
        dibujo = logoPropio();
    PicLogo->setPixmap(dibujo);
    PicLogo->resize(dibujo.size());
    logoIzquierda_ = kInicioLogo;
    logoArriba_ = kInicioLogo;
    PicLogo->move(twips::toPixels(logoIzquierda_), twips::toPixels(logoArriba_));
    // The label ends up as "KALVO POS", the version, and the "mesero" setting in brackets.
    lblKalvo->setText(lblKalvo->text() + ' ' + QCoreApplication::applicationVersion() + QStringLiteral(" (")
                      + Settings::read(QStringLiteral("mesero")) + ')');
    lineas_.vaciar();
    tmrMoverLogo->start();
    // Runs before the early return, so a terminal without its database still shows the warning and
    // the disabled button; lblterm then keeps its initial text.
    mostrarConexion();
    if (!kalvo.MbConectado)
        return;
    // The setting goes into the statement only as a number.
    bool numero = false;
    // A setting of " 7 " reads as 7; a non-numeric one leaves lblterm empty and makes no query.
    const int terminal = Settings::read(QStringLiteral("Terminal")).trimmed().toInt(&numero);
    lblterm->setText(numero ? TextoDeValor(ObtenerCampo(QStringLiteral("Nombre_Terminal"), QStringLiteral("Terminal"),
                                                        QStringLiteral("id_terminal=") + NumeroSQL(terminal)))
                            : QString());
}

void frmAcceso::Servidor(bool conectado)
{
    kalvo.MbConectado = conectado;
    mostrarConexion();
}

void frmAcceso::mostrar()
{
    // Without a window manager full screen alone keeps the first size.
    setGeometry(screen()->geometry());
    showFullScreen();
    // Raised and activated so that it comes over the form being left and takes the keyboard.
    raise();
    activateWindow();
}

// A terminal without its database says so, and takes no credential.
void frmAcceso::mostrarConexion()
{
    lblDesconectada->setVisible(!kalvo.MbConectado);
    cmdAccesar->setEnabled(kalvo.MbConectado);
}

void frmAcceso::OcultarEntrada(int margen)
{
    // The margin is added in twips to the window width. With 0, the input's left edge is the
    // window's right edge, just out of sight; only the x changes.
    const int izquierda = twips::toPixels(twips::fromPixels(width()) + margen);
    txtPassword->move(izquierda, txtPassword->y());
    cmdAccesar->move(izquierda, cmdAccesar->y());
}

void frmAcceso::ActivarLector()
{
    armCardReaderOnActivation(*MSRLectorSerial);
}

void frmAcceso::DesactivarLector()
{
    MSRLectorSerial->Release();
    MSRLectorSerial->Close();
}

// Ready for the next credential: pointer, input out of sight, empty and with
// the focus, the reader armed. Each step goes on past the failure of another.
void frmAcceso::armarEntrada()
{
    // The cursor is the drawn dot, read back from the hidden picMouseIcon.
    setCursor(QCursor(picMouseIcon->pixmap()));
    OcultarEntrada(0);
    txtPassword->clear();
    txtPassword->setFocus();
    try {
        // A reader that is already claimed is left as it is; a failure is only logged, after the
        // box has been cleared and focused.
        if (!MSRLectorSerial->Claimed())
            ActivarLector();
    } catch (const std::exception& error) {
        EscribirBitacora(QStringLiteral("ErrorMSR ") + QString::fromLocal8Bit(error.what()));
    }
}

void frmAcceso::onActivate()
{
    armarEntrada();
}

void frmAcceso::onDeactivate()
{
    // A failure to release or close is logged instead of stopping deactivation.
    try {
        DesactivarLector();
    } catch (const std::exception& error) {
        EscribirBitacora(QStringLiteral("ErrorMSR ") + QString::fromLocal8Bit(error.what()));
    }
}

void frmAcceso::onUnload()
{
    EscribirBitacora(QStringLiteral("frmAcceso unload"));
    tmrMoverLogo->stop();
    MSRLectorSerial->Close();
}

bool frmAcceso::onKeyPreview(QKeyEvent* key)
{
    // Only Ctrl+A with no other modifier counts; true marks the key as handled.
    if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
        AbrirAltaTarjetas();
        return true;
    }
    return false;
}

bool frmAcceso::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PicLogo && event->type() == QEvent::MouseButtonRelease) {
        AbrirAltaTarjetas();
        // Consumed, so the release goes no further.
        return true;
    }
    return Form<QWidget>::eventFilter(watched, event);
}

void frmAcceso::mousePressEvent(QMouseEvent* event)
{
    // A click anywhere on the background clears the box and cycles the reader. If releasing
    // throws, arming is skipped and the error is only logged.
    Form<QWidget>::mousePressEvent(event);
    txtPassword->clear();
    txtPassword->setFocus();
    try {
        DesactivarLector();
        ActivarLector();
    } catch (const std::exception& error) {
        EscribirBitacora(QStringLiteral("ErrorMSR ") + QString::fromLocal8Bit(error.what()));
    }
}

void frmAcceso::mouseDoubleClickEvent(QMouseEvent* event)
{
    Form<QWidget>::mouseDoubleClickEvent(event);
    firmarConTecla();
}

void frmAcceso::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int margen = twips::toPixels(200);
    // lblKalvo spans the width, with its bottom 200 twips above the window's bottom.
    lblKalvo->setGeometry(0, height() - lblKalvo->sizeHint().height() - margen, width(), lblKalvo->sizeHint().height());
    lblterm->adjustSize();
    // lblterm is sized to its text and set in the bottom right corner.
    lblterm->move(width() - lblterm->width(), height() - lblterm->height());
    fraAlertas->move(twips::toPixels(20), fraAlertas->y());
    // The warning and the "Ingresando" label share one band, 500 twips above lblKalvo.
    const int arriba = lblKalvo->y() - twips::toPixels(500) - lblDesconectada->sizeHint().height();
    lblDesconectada->setGeometry(0, arriba, width(), lblDesconectada->sizeHint().height());
    lblIngresando->setGeometry(0, lblKalvo->y() - twips::toPixels(500) - lblIngresando->sizeHint().height(), width(),
                               lblIngresando->sizeHint().height());
    // The working date spans the top.
    lblFechaTrabajo->setGeometry(0, 0, width(), lblFechaTrabajo->sizeHint().height());
}

// A swipe on the reader: its text goes the way a typed swipe goes.
void frmAcceso::lecturaTarjeta()
{
    try {
        // Data events stay off while the sign-in runs, so a second swipe cannot start another one
        // midway; both paths turn them on again.
        MSRLectorSerial->setDataEventEnabled(false);
        txtPassword->setText(TextoTarjeta(MSRLectorSerial->Track1Data(), MSRLectorSerial->Track2Data()));
        // click() runs cmdAccesar_Click at once; while the button is disabled it does nothing, and
        // the text is only left in the box.
        cmdAccesar->click();
        MSRLectorSerial->setDataEventEnabled(true);
    } catch (const std::exception& error) {
        // A failed read leaves no partial text behind.
        txtPassword->clear();
        MSRLectorSerial->setDataEventEnabled(true);
        EscribirBitacora(QStringLiteral("ErrorMSR") + QString::fromLocal8Bit(error.what()));
    }
}

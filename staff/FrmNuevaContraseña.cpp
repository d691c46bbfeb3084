#include "staff/FrmNuevaContraseña.h"

#include "core/Literales.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Transaccion.h"
#include "platform/Twips.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/LecturaTarjeta.h"

#include <QPainter>
#include <QPolygon>

#include <stdexcept>

namespace {

constexpr int kAncho = 7176;
constexpr int kAlto = 2292;
constexpr int kBanda = 75;
const QColor kGrisClaro(192, 192, 192);

// Lines a swipe takes: set by a line that begins one, and kept from one
// press to the next, also across loads of the dialog.
quint8 lineasEsperadas = 0;

QString sinUltimo(const QString& texto)
{
    if (texto.isEmpty())
        throw std::out_of_range("empty line");
    return texto.chopped(1);
}

// The text between the first and the last character.
QString interior(const QString& texto)
{
    if (texto.size() < 2)
        throw std::out_of_range("line too short");
    return texto.mid(1, texto.size() - 2);
}

// Takes the card from any other holder and gives it to the employee, as a
// whole or not at all: an employee who is no longer there keeps the card from
// nobody. A failure is shown once the transaction is rolled back.
bool asignarTarjeta(qint16 idEmpleado, const QString& forma)
{
    const QString tarjeta = "Num_Tarjeta=" + TextoSQL(forma);
    return EnTransaccion([&] {
        Exigir(ActualizarTabla(QStringLiteral("Empleado"), QStringLiteral("Num_Tarjeta='XXX'"), tarjeta));
        Exigir(ActualizarTabla(QStringLiteral("Empleado"), tarjeta, "ID_Empleado=" + NumeroSQL(idEmpleado)));
        if (MoConexion().rowsChanged() != 1)
            FallarTransaccion(QStringLiteral("No se encontró el empleado: la tarjeta no se asignó"));
    });
}

} // namespace

FrmNuevaContraseña::FrmNuevaContraseña(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblTarjeta(new QLabel(QStringLiteral("FAVOR DE PASAR LA NUEVA TARJETA MAGNETICA"), this)),
      txtContraseña(new TextBox(this)),
      FraBotones(new QFrame(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), FraBotones)),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar"))),
      UsrInactivo(new RelojInactividad(this)),
      MSRLectorSerial(CardReader::create())
{
    setObjectName(QStringLiteral("FrmNuevaContraseña"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));

    lblTarjeta->setObjectName(QStringLiteral("lblTarjeta"));
    lblTarjeta->setGeometry(twips::rect(240, 480, kAncho - 480, 1335));
    lblTarjeta->setFont(StationFont(QStringLiteral("MS Sans Serif"), 15.6, true));
    lblTarjeta->setAlignment(Qt::AlignCenter);
    lblTarjeta->setWordWrap(true);

    // Below the visible area: the text box first in the tab order, so it has the focus.
    txtContraseña->setObjectName(QStringLiteral("txtContraseña"));
    txtContraseña->setGeometry(twips::rect(240, kAlto + 240, 2415, 375));
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->setGeometry(twips::rect(2880, kAlto + 240, 1695, 855));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(twips::rect(120, 120, 1455, 615));
    cmdAceptar->setDefault(true);
    cmdCancelar->setGeometry(twips::rect(4800, kAlto + 240, 1455, 615));
    cmdCancelar->setAutoDefault(false);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { hide(); });
    connect(MSRLectorSerial.get(), &CardReader::DataEvent, this,
            [this] { TomarDeslizamiento(*MSRLectorSerial, *txtContraseña, *cmdAceptar); });

    // Load
    ActivarLector();
    PaintTeal(this);
    JoinClock(*UsrInactivo, this);
}

void FrmNuevaContraseña::ActivarLector()
{
    armCardReaderOnActivation(*MSRLectorSerial);
}

void FrmNuevaContraseña::DesactivarLector()
{
    MSRLectorSerial->Release();
    MSRLectorSerial->Close();
}

void FrmNuevaContraseña::onActivate()
{
    txtContraseña->setFocus();
}

void FrmNuevaContraseña::onUnload()
{
    DesactivarLector();
}

void FrmNuevaContraseña::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    const int banda = twips::toPixels(kBanda);
    painter.fillRect(0, 0, width(), banda, kGrisClaro);
    painter.fillRect(0, height() - banda, width(), banda, kGrisClaro);
    painter.fillRect(0, 0, banda, height(), kGrisClaro);
    painter.fillRect(width() - banda, 0, banda, height(), kGrisClaro);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawPolygon(QPolygon({QPoint(twips::toPixels(60), twips::toPixels(60)),
                                  QPoint(twips::toPixels(7080), twips::toPixels(60)),
                                  QPoint(twips::toPixels(7080), twips::toPixels(2220)),
                                  QPoint(twips::toPixels(60), twips::toPixels(2220))}));
}

void FrmNuevaContraseña::aceptar()
{
    try {
        tomarLinea();
    } catch (const std::exception&) {
        EscribirBitacora(QStringLiteral("cmdaceptar"));
    }
}

// One line of txtContraseña: "%" + first track + "_" (then the second line
// "Ñ" + second track + "_"), or both in one line.
void FrmNuevaContraseña::tomarLinea()
{
    const QString linea = txtContraseña->text();
    if (lineas_ == 0 && linea.startsWith('%')) {
        qsizetype marcas = 0;
        while (marcas < linea.size() && linea[marcas] == '%')
            ++marcas;
        lineasEsperadas = static_cast<quint8>(qMin<qsizetype>(1 + marcas, 255));
    }
    if (lineasEsperadas != 2) {
        MostrarMensaje(QStringLiteral("Tarjeta invalida"), EstiloMsg::Aceptar);
        txtContraseña->clear();
        lineas_ = 0;
        return;
    }
    QString resto = sinUltimo(linea);
    ++lineas_;
    const qsizetype finPista = resto.indexOf('_');
    if (finPista >= 0) {
        txtContraseña->setText(resto.left(finPista + 1));
        resto = resto.mid(finPista + 1);
    }
    if (lineas_ == lineasEsperadas) {
        // "Ñ" + second track + "_"
        const QString pista2 = txtContraseña->text();
        const QString forma = FormaCredencial(sinUltimo(pista2).toUpper());
        if (!TarjetaGenuina(pista1_.toUpper(), interior(pista2).toUpper()))
            MostrarMensaje(QStringLiteral("Tarjeta invalida"), EstiloMsg::Aceptar);
        else if (asignarTarjeta(idEmpleado_, forma))
            MostrarMensaje(QStringLiteral("Contraseña cambiada"), EstiloMsg::AceptarCancelar);
        hide();
    } else {
        pista1_ = interior(txtContraseña->text());
        txtContraseña->clear();
    }
    EscribirBitacora(QStringLiteral("tres"));
    if (finPista >= 0) {
        // The line held both tracks: the second is the next line.
        txtContraseña->setText(resto + '_');
        aceptar();
    }
}

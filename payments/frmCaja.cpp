#include "payments/frmCaja.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"

namespace {

// Sizes of the design (twips).
constexpr int kAncho = 11088;
constexpr int kAlto = 6600;
constexpr int kMargen = 120;
constexpr int kAnchoBoton = 1575;
constexpr int kAltoBoton = 855;

} // namespace

frmCaja::frmCaja(QWidget* parent)
    : Form<QDialog>(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , frmBotonesAcciones(new QWidget(this))
    , cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), frmBotonesAcciones))
{
    setObjectName(QStringLiteral("frmCaja"));
    setWindowTitle(QStringLiteral("Pago"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    frmBotonesAcciones->setObjectName(QStringLiteral("frmBotonesAcciones"));
    frmBotonesAcciones->setGeometry(
        twips::rect(kMargen, kAlto - kMargen - kAltoBoton, kAnchoBoton, kAltoBoton));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(0, 0, kAnchoBoton, kAltoBoton));
    cmdCancelar->setAutoDefault(false);
    setCancelButton(cmdCancelar);
    // Nothing reaches the database before "Aceptar": leaving drops what was entered.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });

    // Load
    PaintTeal(this);
    SetBackColor(frmBotonesAcciones, kTeal);
}

void frmCaja::Numero_Comanda(qint32 comanda)
{
    comanda_ = comanda;
    CargarSiCompleta();
}

void frmCaja::Numero_Control(qint16 control)
{
    control_ = control;
    CargarSiCompleta();
}

void frmCaja::Numero_Cuenta(qint16 cuenta)
{
    cuenta_ = cuenta;
    CargarSiCompleta();
}

void frmCaja::CargarSiCompleta()
{
    if (comanda_ != 0 && control_ != 0 && cuenta_ != 0)
        CargarCuenta();
}

void frmCaja::CargarCuenta()
{
    const auto cuenta = AbrirRecordset("SELECT Total FROM Cuenta WHERE ID_Comanda=" + NumeroSQL(comanda_)
                                       + " AND Control=" + NumeroSQL(control_) + " AND Num_Cuenta=" + NumeroSQL(cuenta_));
    if (!cuenta)
        throw db::DbError(db::kGeneralFailure, QStringLiteral("No se pudo cargar la cuenta"));
    nMonto = cuenta->eof() ? Currency()
                           : Currency::fromDouble(Redondear(MonedaDeValor(cuenta->field(QStringLiteral("Total"))).toDouble()));
}

#include "payments/frmCaja.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"

frmCaja::frmCaja(QWidget* parent)
    : Form<QDialog>(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCaja"));
    setWindowTitle(QStringLiteral("Pago"));
    setFixedSize(twips::toPixels(11088), twips::toPixels(6600));
    PaintTeal(this);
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

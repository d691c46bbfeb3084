// The cashier screen's way to the invoice of its account.

#include "payments/frmCaja.h"
#include "payments/frmFacturas.h"

#include <QPointer>

void frmCaja::AbrirFactura()
{
    QPointer<frmFacturas> factura = new frmFacturas;
    factura->Id_Comanda(comanda_);
    factura->Control(control_);
    factura->Num_Cuenta(cuenta_);
    const RegresoDeActivacion regreso;
    factura->exec();
    Unload(factura);
}

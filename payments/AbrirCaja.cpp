#include "payments/AbrirCaja.h"

#include "payments/frmCaja.h"

#include <QPointer>

void AbrirCaja(qint32 comanda, qint16 control, qint16 cuenta)
{
    QPointer<frmCaja> caja = new frmCaja;
    try {
        caja->Numero_Comanda(comanda);
        caja->Numero_Control(control);
        caja->Numero_Cuenta(cuenta);
    } catch (...) {
        Unload(caja);
        throw;
    }
    // The order screen under it is in front again once the cashier goes.
    const RegresoDeActivacion regreso;
    caja->exec();
    Unload(caja);
}

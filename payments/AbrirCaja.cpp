#include "payments/AbrirCaja.h"

#include "payments/frmCaja.h"

void AbrirCaja(qint32 comanda, qint16 control, qint16 cuenta)
{
    frmCaja caja;
    caja.Numero_Comanda(comanda);
    caja.Numero_Control(control);
    caja.Numero_Cuenta(cuenta);
    caja.exec();
}

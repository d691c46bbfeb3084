/*
 * Opens card administration behind the supervisor login, but only when the view of employees
 * without a card has a row.
 */
#include "staff/AltaTarjetas.h"

#include "core/BaseDatos.h"
#include "staff/FrmLogin.h"

bool HayEmpleadosSinTarjeta()
{
    const std::unique_ptr<db::Recordset> empleados = AbrirRecordset(QStringLiteral("SELECT * FROM Vw_Empleados_Sin_Tarjeta"));
    // A failed read returns null and counts as false, so the login does not open.
    return empleados && empleados->recordCount() > 0;
}

void AbrirAltaTarjetas()
{
    if (!HayEmpleadosSinTarjeta())
        return;
    (new FrmLogin)->exec();
}

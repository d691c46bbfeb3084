#include "staff/AltaTarjetas.h"

#include "core/BaseDatos.h"

bool HayEmpleadosSinTarjeta()
{
    const std::unique_ptr<db::Recordset> empleados = AbrirRecordset(QStringLiteral("SELECT * FROM Vw_Empleados_Sin_Tarjeta"));
    return empleados && empleados->recordCount() > 0;
}

void AbrirAltaTarjetas()
{
    if (!HayEmpleadosSinTarjeta())
        return;
    // GAP: the supervisor login (FrmLogin), the gate to card assignment, opens here
    // modally; it comes with card administration.
}

/*
 * Rebuilds the shared permission flags for one employee from the Vw_Permisos view.
 */
#include "staff/clsEmpleado.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Kalvo_Term_Globales.h"

namespace {

constexpr int kServicioRapido = 20;

} // namespace

bool clsEmpleado::getPermisos() const
{
    kalvo.MbPermisos.fill(false);
    kalvo.MbFunciones[kServicioRapido] = false;
    const std::unique_ptr<db::Recordset> permisos =
        AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + NumeroSQL(empleado_));
    if (!permisos)
        return false;
    for (; !permisos->eof(); permisos->moveNext()) {
        bool numero = false;
        const qlonglong permiso = permisos->field(0).toLongLong(&numero);
        // A field that is not a whole number, or is 0, or lies at or past the array's end, sets
        // nothing; index 0 is never set.
        if (numero && permiso >= 1 && permiso < qlonglong(kalvo.MbPermisos.size()))
            kalvo.MbPermisos[permiso] = true;
    }
    return true;
}

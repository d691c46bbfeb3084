/*
 * Loads this terminal's switched-on, in-service functions with one join query and sets each
 * function's flag in kalvo.MbFunciones.
 */
#include "core/FuncionesTerminal.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"

#include <cmath>

bool CargarFuncionesTerminal()
{
    const std::unique_ptr<db::Recordset> rows = AbrirRecordset(
        "SELECT fun.ID_Funcion FROM FuncionesXTerminal fxt, Funciones fun WHERE fxt.id_funcion=fun.id_funcion and "
        "estado=1 and ID_Terminal=" + NumeroSQL(kalvo.MnTerminal),
        CursorType::Static, LockType::Optimistic);
    // A null recordset is the failure case: no flag is touched.
    if (!rows)
        return false;
    MarcarFuncionesTerminal(*rows);
    return true;
}

void MarcarFuncionesTerminal(db::Recordset& rows)
{
    // Flags are only set here, so one that is on from an earlier load stays on.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QVariant value = rows.field(QStringLiteral("Id_Funcion"));
        if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int &&
            value.typeId() != QMetaType::Double)
            continue;
        const double number = value.toDouble();
        // Only whole numbers in range count: 3.0 sets flag 3, while 2.5 and 28 are skipped.
        if (number >= 1 && number <= 27 && std::floor(number) == number)
            kalvo.MbFunciones[static_cast<size_t>(number)] = true;
    }
}

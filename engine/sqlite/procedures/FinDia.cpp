/*
 * Closes the business day by writing today's local date, as ddMMyyyy, into the FECHA_TRABAJO
 * parameter.
 */
#include "engine/sqlite/procedures/FinDia.h"

#include <QDate>

namespace procedures {

Procedure Fin_Dia()
{
    return {"Fin_Dia", {}, [](ProcedureContext& call) {
                call.connection().execute(
                    "UPDATE Parametros SET Valor_Cad = ? WHERE Id_Parametro = 'FECHA_TRABAJO'",
                    {QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))});
            }};
}

} // namespace procedures

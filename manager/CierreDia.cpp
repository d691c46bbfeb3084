/*
 * Closes the business day and asks for a restart.
 */
#include "manager/CierreDia.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "platform/Apagado.h"

bool CerrarDia()
{
    // The || short-circuits, so the Reiniciar flag is cleared only after Fin_Dia succeeds, and a
    // restart is asked for only when both succeed.
    if (!EjecutarSQL(QStringLiteral("Fin_Dia"))
        || !ActualizarTabla(QStringLiteral("Terminal"), QStringLiteral("Reiniciar=0"),
                            QStringLiteral("ID_Terminal=") + NumeroSQL(kalvo.MnTerminal)))
        return false;
    Apagado::actual().solicitar(Apagado::Accion::Reiniciar);
    return true;
}

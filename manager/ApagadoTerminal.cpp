/*
 * Confirms a shutdown or restart with a yes/no question, then runs SalirSistema before asking the
 * platform's Apagado object for the action.
 */
#include "manager/ApagadoTerminal.h"

#include "core/MostrarMensaje.h"
#include "staff/SalirSistema.h"

void ApagarTerminal(QWidget* menu, Apagado::Accion accion)
{
    const QString pregunta = accion == Apagado::Accion::Apagar ? QStringLiteral("Realmente desea apagar el equipo!")
                                                               : QStringLiteral("Realmente desea reiniciar el equipo!");
    if (MostrarMensaje(pregunta, EstiloMsg::SiNo) != RespuestaMsg::Si)
        return;
    SalirSistema(menu, false);
    Apagado::actual().solicitar(accion);
}

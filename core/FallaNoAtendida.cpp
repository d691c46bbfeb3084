/*
 * Logs an unhandled failure after a fixed prefix and, when asked, shows the user a fixed critical
 * message.
 */
#include "core/FallaNoAtendida.h"

#include "core/Bitacora.h"
#include "core/MostrarMensaje.h"

void ReportarFallaNoAtendida(const QString& falla, bool avisar)
{
    EscribirBitacora(kBitacoraFallaNoAtendida + falla);
    if (avisar)
        MostrarMensaje(kFallaNoAtendida, EstiloMsg::Critico);
}

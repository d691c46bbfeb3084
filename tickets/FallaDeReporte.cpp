/*
 * Runs a report's steps so that any exception is logged and shown instead of passing on; the
 * number and description come from FallaComanda::actual(), not from the caught object.
 */
#include "tickets/FallaDeReporte.h"

#include "core/Bitacora.h"
#include "core/FallaComanda.h"
#include "core/MostrarMensaje.h"

bool AtraparReporte(const QString& rutina, const std::function<void()>& pasos)
{
    try {
        pasos();
        return true;
    } catch (...) {
        const FallaComanda falla = FallaComanda::actual();
        EscribirBitacora(QStringLiteral("**************ERROR***************"));
        EscribirBitacora(rutina + QString::number(falla.numero()) + falla.descripcion());
        MostrarMensaje("Error al imprimir el ticket: " + falla.descripcion(), EstiloMsg::Critico);
        return false;
    }
}

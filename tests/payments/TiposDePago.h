#pragma once

// Payment types added to the demo's seven (ids 1 to 7), for the grids of type buttons.

#include "core/BaseDatos.h"

#include <QString>

// `cuantos` types "Tipo n" of class 'V', their ids from `primero` on.
inline void AgregarTiposDePago(int primero, int cuantos)
{
    for (int id = primero; id < primero + cuantos; ++id)
        MoConexion().execute(
            QString("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (%1, 'Tipo %1', 'V')").arg(id));
}

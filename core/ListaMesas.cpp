/*
 * Shows the open-tables screen through its slot, and refreshes its buttons and list only once
 * MbMesasAbiertasCargada is set.
 */
#include "core/ListaMesas.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/PantallaMesasAbiertas.h"
#include "core/Pantallas.h"

void ListaMesas()
{
    PantallaMesasAbiertas& mesas = pantallas::mesasAbiertas();
    mesas.mostrar();
    if (kalvo.MbMesasAbiertasCargada) {
        mesas.DatosEmpleado();
        mesas.Llenar_Spread();
    }
}

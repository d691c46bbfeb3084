/*
 * Plugs ImprimirCuenta into the core's bill slot so other code can reach it through
 * pantallas::imprimirCuenta.
 */
#include "tickets/RegistrarPantallasTickets.h"

#include "core/Pantallas.h"
#include "tickets/ImprimirCuenta.h"

void RegistrarPantallasTickets()
{
    pantallas::imprimirCuenta.registrar(ImprimirCuenta);
}

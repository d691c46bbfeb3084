/*
 * Puts AbrirCaja into the pantallas::abrirCaja slot.
 */
#include "payments/RegistrarPantallasPagos.h"

#include "core/Pantallas.h"
#include "payments/AbrirCaja.h"

void RegistrarPantallasPagos()
{
    pantallas::abrirCaja.registrar(AbrirCaja);
}

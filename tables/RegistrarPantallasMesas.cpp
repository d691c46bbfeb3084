/*
 * Registers a factory that returns the frmMesasAbiertas instance from forms::get, so core code
 * reaches that screen through pantallas::mesasAbiertas.
 */
#include "tables/RegistrarPantallasMesas.h"

#include "core/Pantallas.h"
#include "tables/frmMesasAbiertas.h"

void RegistrarPantallasMesas()
{
    pantallas::mesasAbiertas.registrar([]() -> PantallaMesasAbiertas& { return forms::get<frmMesasAbiertas>(); });
}

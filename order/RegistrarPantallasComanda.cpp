/*
 * Gives the order screen's slot a getter that returns the frmComanda form from forms::get.
 */
#include "order/RegistrarPantallasComanda.h"

#include "core/Pantallas.h"
#include "order/frmComanda.h"

void RegistrarPantallasComanda()
{
    pantallas::comanda.registrar([]() -> PantallaComanda& { return forms::get<frmComanda>(); });
}

/*
 * Registers a callback that gets FrmFunciones through forms::get and shows it.
 */
#include "manager/RegistrarPantallasFunciones.h"

#include "core/Pantallas.h"
#include "manager/FrmFunciones.h"

void RegistrarPantallasFunciones()
{
    pantallas::funciones.registrar([] { forms::get<FrmFunciones>().mostrar(); });
}

#include "loyalty/RegistrarPantallasLealtad.h"

#include "core/Pantallas.h"
#include "loyalty/FrmVerComandaC.h"
#include "loyalty/frmClientes.h"

void RegistrarPantallasLealtad()
{
    pantallas::clientes.registrar([]() -> PantallaClientes& { return forms::get<frmClientes>(); });
    pantallas::descargarClientes.registrar([] { forms::unload<frmClientes>(); });
    pantallas::verComandaC.registrar([]() -> PantallaVerComandaC& { return forms::get<FrmVerComandaC>(); });
}

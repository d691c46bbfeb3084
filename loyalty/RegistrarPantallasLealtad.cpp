/*
 * Gives each screen slot a factory that hands out or unloads a loyalty form, so that core code
 * reaches these screens only through the slots.
 */
#include "loyalty/RegistrarPantallasLealtad.h"

#include "core/Pantallas.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/FrmVerComandaC.h"
#include "loyalty/frmClientes.h"

void RegistrarPantallasLealtad()
{
    pantallas::clientes.registrar([]() -> PantallaClientes& { return forms::get<frmClientes>(); });
    pantallas::descargarClientes.registrar([] { forms::unload<frmClientes>(); });
    pantallas::verComandaC.registrar([]() -> PantallaVerComandaC& { return forms::get<FrmVerComandaC>(); });
    // Runs the validation dialog, reads its customer and unloads the form, then returns the value
    // it read.
    pantallas::validaCliente.registrar([] {
        FrmValidaCliente& dialogo = forms::get<FrmValidaCliente>();
        dialogo.exec();
        const double cliente = dialogo.getCliente();
        forms::unload<FrmValidaCliente>();
        return cliente;
    });
}

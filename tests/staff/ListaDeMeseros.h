#pragma once

// The waiter list that the transfer dialog and the report's waiter picker
// show, as a case of their folder's table of lists that page: eight rows a
// press, the banquet's staff making up the employees that the demo branch
// lacks.

#include "tests/core/Banquete.h"

#include "Paginas.h"

template <class Pantalla>
ListaPaginada ListaDeMeseros(const char* nombre, Pantalla* (*cargar)())
{
    const auto mostrar = [cargar](int renglones) {
        banquete::Personal(renglones - static_cast<int>(NumeroDeCampo("COUNT(*)", "Vw_EmpleadosDisponibles", {})));
        Pantalla* pantalla = cargar();
        return ListaEnPantalla{pantalla, pantalla->sprEmpleados, pantalla->CmdAbajo, pantalla->cmdArriba};
    };
    return {nombre, mostrar, 8};
}

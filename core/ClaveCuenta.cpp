/*
 * Builds the WHERE conditions that pick one order, or one account of it, by its numeric keys.
 */
#include "core/ClaveCuenta.h"

#include "core/Literales.h"

QString CondicionDeComanda(const ClaveCuenta& clave)
{
    return "ID_Comanda=" + NumeroSQL(clave.folio) + " AND Control=" + NumeroSQL(clave.control);
}

QString CondicionCuenta(const ClaveCuenta& clave)
{
    return CondicionDeComanda(clave) + " AND Num_Cuenta=" + NumeroSQL(clave.cuenta);
}

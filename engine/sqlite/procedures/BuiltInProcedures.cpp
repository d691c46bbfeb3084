/*
 * Registers the branch's stored procedures by calling each procedure's factory and handing the
 * Procedure it builds to the registry.
 */
#include "engine/sqlite/procedures/BuiltInProcedures.h"

#include "engine/sqlite/procedures/Asistencia.h"
#include "engine/sqlite/procedures/Cancelaciones.h"
#include "engine/sqlite/procedures/Comandas.h"
#include "engine/sqlite/procedures/Cortesias.h"
#include "engine/sqlite/procedures/Despacho.h"
#include "engine/sqlite/procedures/FinDia.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "engine/sqlite/procedures/Productos.h"
#include "engine/sqlite/procedures/Tickets.h"
#include "engine/sqlite/procedures/Tiempos.h"

namespace procedures {

void registerBuiltInProcedures()
{
    // This list is the only set of factories this function registers. A procedure whose factory is
    // not named here is not registered by this call.
    for (Procedure (*procedure)() :
         {Abrir_Mesa, Nueva_Cuenta, Totalizar_Cuenta, Fin_Dia, procFirmarEmpleado, Insertar_Producto,
          Inserta_Modificador, Mandar_Impresion, ImprimirTicket, Mandar_Tiempo, Agregar_Cancelacion, Borrar_Producto,
          Mandar_Impresion_C, Ingresar_Cortesia, Anular_Cortesia})
        registerProcedure(procedure());
}

} // namespace procedures

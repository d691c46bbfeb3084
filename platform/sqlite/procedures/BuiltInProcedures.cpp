/*
 * Registers every built-in procedure of the embedded engine with the procedure registry by calling
 * each procedure's factory and passing the result to registerProcedure.
 */
#include "platform/sqlite/procedures/BuiltInProcedures.h"

#include "platform/sqlite/procedures/Asistencia.h"
#include "platform/sqlite/procedures/Cancelaciones.h"
#include "platform/sqlite/procedures/Comandas.h"
#include "platform/sqlite/procedures/Cortesias.h"
#include "platform/sqlite/procedures/Despacho.h"
#include "platform/sqlite/procedures/FinDia.h"
#include "platform/sqlite/procedures/ProcedureRegistry.h"
#include "platform/sqlite/procedures/Productos.h"
#include "platform/sqlite/procedures/Tickets.h"
#include "platform/sqlite/procedures/Tiempos.h"

namespace procedures {

void registerBuiltInProcedures()
{
    // The factories are grouped by the header that declares them; registration follows this order,
    // table and order procedures first, then the dispatch ones, the course, cancellation and
    // courtesy ones.
    for (Procedure (*procedure)() : {Abrir_Mesa, Nueva_Cuenta, Totalizar_Cuenta, Fin_Dia, procFirmarEmpleado})
        registerProcedure(procedure());
    for (Procedure (*procedure)() : {Insertar_Producto, Inserta_Modificador, Mandar_Impresion, ImprimirTicket})
        registerProcedure(procedure());
    registerProcedure(Mandar_Tiempo());
    for (Procedure (*procedure)() : {Agregar_Cancelacion, Borrar_Producto, Mandar_Impresion_C})
        registerProcedure(procedure());
    for (Procedure (*procedure)() : {Ingresar_Cortesia, Anular_Cortesia})
        registerProcedure(procedure());
}

} // namespace procedures

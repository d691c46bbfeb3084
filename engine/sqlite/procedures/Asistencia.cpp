/*
 * Implements the time-clock procedure. It first flips an employee's Firmado flag, then reads the
 * new value to decide between clocking in and clocking out. A clock-in picks its department from
 * CostosxEmpleado through a helper, then inserts an HorasxEmpleado row. A clock-out stamps
 * Hora_Fin on the employee's latest entry.
 */
#include "engine/sqlite/procedures/Asistencia.h"

namespace procedures {

namespace {

// The department an entry of `empleado` is recorded in.
qlonglong departamentoDeEntrada(ProcedureContext& call, qlonglong empleado, qlonglong departamento)
{
    db::Connection& db = call.connection();
    // A department that is given must be among the employee's CostosxEmpleado rows. For example,
    // employee 7 with rows for departments 2 and 3 gets 3 when 3 is given, and 5 is refused.
    if (departamento != 0) {
        if (db.query("SELECT COUNT(*) FROM CostosxEmpleado WHERE Id_Empleado = ? AND Id_Departamento = ?",
                     {empleado, departamento})
                ->field(0)
                .toLongLong()
            == 0)
            call.fail(QStringLiteral("El departamento %1 no está asignado al empleado %2.")
                          .arg(departamento)
                          .arg(empleado));
        return departamento;
    }
    // With department 0 the employee's own rows decide: one row gives that department, none gives
    // 0, and more than one is refused.
    const auto asignados = db.query("SELECT Id_Departamento FROM CostosxEmpleado WHERE Id_Empleado = ?", {empleado});
    if (asignados->recordCount() > 1)
        call.fail(QStringLiteral("El empleado %1 tiene varios departamentos: elija uno.").arg(empleado));
    return asignados->eof() ? 0 : asignados->field(0).toLongLong();
}

} // namespace

Procedure procFirmarEmpleado()
{
    return {"procFirmarEmpleado",
            {{"@nIdDepartamento", db::ParamType::Integer}, {"@nIdEmpleado", db::ParamType::Integer}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                const qlonglong empleado = call.integer("@nIdEmpleado");
                // The state turns first, holding the write lock from there on: two
                // terminals never both clock one employee in.
                if (db.execute("UPDATE Empleado SET Firmado = CASE WHEN Firmado = 1 THEN 0 ELSE 1 END "
                               "WHERE ID_Empleado = ?",
                               {empleado})
                    == 0)
                    call.fail(QStringLiteral("El empleado %1 no existe.").arg(empleado));
                // Firmado is read after the flip, so a 1 here means this call clocks the employee
                // in.
                const bool entrada =
                    db.query("SELECT Firmado FROM Empleado WHERE ID_Empleado = ?", {empleado})->field(0).toBool();
                if (entrada) {
                    const qlonglong departamento =
                        departamentoDeEntrada(call, empleado, call.integer("@nIdDepartamento"));
                    // Id_Entrada is the table-wide MAX plus one, so an empty table gives 1.
                    // Fecha_Trabajo is copied from the FECHA_TRABAJO parameter row and is NULL if
                    // that row is missing.
                    db.execute("INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, "
                               "Hora_Fin, Fecha_Trabajo) SELECT ISNULL(MAX(Id_Entrada), 0) + 1, ?, ?, getdate(), NULL, "
                               "(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO') "
                               "FROM HorasxEmpleado",
                               {empleado, departamento});
                } else {
                    // Only the entry with the employee's highest Id_Entrada is closed, and only
                    // while its Hora_Fin is still NULL; otherwise no row changes.
                    db.execute("UPDATE HorasxEmpleado SET Hora_Fin = getdate() WHERE Hora_Fin IS NULL AND "
                               "Id_Entrada = (SELECT MAX(Id_Entrada) FROM HorasxEmpleado WHERE Id_Empleado = ?)",
                               {empleado});
                }
            }};
}

} // namespace procedures

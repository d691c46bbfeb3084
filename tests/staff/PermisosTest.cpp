/*
 * Checks that clsEmpleado::getPermisos sets kalvo.MbPermisos to exactly the permission numbers of
 * the employee's work groups. Flags from a previous load are cleared, and so is quick service
 * (MbFunciones[20]). When Vw_Permisos cannot be read it returns false and leaves no flag set.
 */
#include "tests/core/BaseSucursal.h"

#include "staff/clsEmpleado.h"

#include <algorithm>

namespace {

// The numbers of the permission flags that are set.
QList<int> permisos()
{
    QList<int> puestos;
    // Indices are collected in ascending order, which is why the expected lists are sorted before
    // comparison.
    for (int numero = 0; numero < int(kalvo.MbPermisos.size()); ++numero)
        if (kalvo.MbPermisos[numero])
            puestos << numero;
    return puestos;
}

} // namespace

using Permisos = BaseSucursal;

TEST_F(Permisos, TheFlagsAreExactlyTheEmployeesRowsAndEachLoadClearsThePrevious)
{
    // The waiters' group also holds 0, 5 and 69; Luis is alone in a group with 68.
    MoConexion().execute("INSERT INTO PermisosXGrupo_Trabajo VALUES (2, 0), (2, 5), (2, 69)");
    MoConexion().execute("INSERT INTO Grupo_Trabajo VALUES (20, 'Rapido')");
    MoConexion().execute("INSERT INTO PermisosXGrupo_Trabajo VALUES (20, 68)");
    MoConexion().execute("INSERT INTO EmpleadosXGrupo VALUES (4, 20)");
    // Of the rows inserted for the waiters' group, 0 and 69 are not among the flags expected, and
    // 5, already present, counts once.
    const QList<int> meseros{5, 36, 37, 40, 46, 51, 63, 64, 66, 67};
    const struct {
        qint16 empleado;
        QList<int> esperados;
    } casos[] = {
        {4, meseros + QList<int>{68}},
        {2, meseros},
        {99, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        // The flag is set before each load to prove that the load clears it.
        kalvo.MbFunciones[20] = true;
        clsEmpleado empleado;
        empleado.setEmpleado(caso.empleado);
        EXPECT_TRUE(empleado.getPermisos());
        QList<int> esperados = caso.esperados;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(permisos(), esperados);
        EXPECT_FALSE(kalvo.MbFunciones[20]) << "every sign-in clears quick service by terminal";
    }
}

TEST_F(Permisos, AViewThatCannotBeReadLeavesNoPermission)
{
    // A flag set beforehand must be cleared even though the load fails.
    kalvo.MbPermisos[36] = true;
    MoConexion().execute("DROP VIEW Vw_Permisos");
    clsEmpleado empleado;
    empleado.setEmpleado(1);
    EXPECT_FALSE(empleado.getPermisos());
    EXPECT_EQ(permisos(), QList<int>{});
}

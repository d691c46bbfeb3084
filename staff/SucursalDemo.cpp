/*
 * Builds the demo branch database. The branch key is created first; then the embedded engine
 * writes the demo schema and hands its connection to a callback that stores the employees'
 * credentials.
 */
#include "staff/SucursalDemo.h"

#include "platform/clsLlaves.h"
#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "staff/IdentificarEmpleado.h"

#include <stdexcept>

namespace {

struct Credencial {
    int idEmpleado;
    const char* contrasena;
};

// Listed in the README's demo section.
constexpr Credencial kContrasenas[] = {{1, "1111"}, {2, "2222"}, {3, "3333"}, {4, "4444"}};
constexpr int kEmpleadoConTarjeta = 2;
const QString kSegundaPista = QStringLiteral("4000001234567899");

// Each credential is stored only in the form FormaCredencial gives it, bound as a parameter; the
// card field takes kSegundaPista with "Ñ" before it.
void GuardarCredenciales(db::Connection& conexion)
{
    for (const Credencial& credencial : kContrasenas)
        conexion.execute(QStringLiteral("UPDATE Empleado SET Contraseña = ? WHERE ID_Empleado = ?"),
                         {FormaCredencial(QString::fromLatin1(credencial.contrasena)), credencial.idEmpleado});
    conexion.execute(QStringLiteral("UPDATE Empleado SET Num_Tarjeta = ? WHERE ID_Empleado = ?"),
                     {FormaCredencial(QStringLiteral("Ñ") + kSegundaPista), kEmpleadoConTarjeta});
}

} // namespace

void CrearSucursalDemo(const QString& archivoBaseDatos)
{
    QString problema;
    // A failed key creation ends here with its message as the exception text, before any database
    // file is touched.
    if (!clsLlaves::crearLlave(problema))
        throw std::runtime_error(problema.toStdString());
    sqlite_engine::createDemoDatabase(archivoBaseDatos,
                                      [](sqlite_engine::SqliteConnection& conexion) { GuardarCredenciales(conexion); });
}

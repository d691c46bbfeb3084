/*
 * Writes the demo employees' enciphered keys and one enciphered card into a new branch database
 * file, through its own connection opened on that file.
 */
#include "staff/CredencialesDemo.h"

#include "platform/Database.h"
#include "platform/clsLlaves.h"
#include "staff/IdentificarEmpleado.h"

namespace {

struct Credencial {
    int idEmpleado;
    const char* contrasena;
};

// Listed in the README's demo section.
constexpr Credencial kContrasenas[] = {{1, "1111"}, {2, "2222"}, {3, "3333"}, {4, "4444"}};
constexpr int kEmpleadoConTarjeta = 2;
const QString kSegundaPista = QStringLiteral("4000001234567899");

} // namespace

void GuardarCredencialesDemo(const QString& archivoBaseDatos)
{
    // The key must exist before FormaCredencial runs, since each credential is enciphered with it.
    if (!clsLlaves::crearLlave())
        throw db::DbError(db::kGeneralFailure, "No se puede crear el archivo de llave " + clsLlaves::archivoLlave());
    db::ConnectionSettings settings;
    settings.engine = QStringLiteral("sqlite");
    settings.sqliteFile = archivoBaseDatos;
    // A connection is opened on the file itself and does not use the program's own settings, so
    // this runs before the program is set to use the new file.
    const auto conexion = db::createConnection(settings.engine);
    conexion->open(settings);
    for (const Credencial& credencial : kContrasenas)
        conexion->execute(QStringLiteral("UPDATE Empleado SET Contraseña = ? WHERE ID_Empleado = ?"),
                          {FormaCredencial(QString::fromLatin1(credencial.contrasena)), credencial.idEmpleado});
    conexion->execute(QStringLiteral("UPDATE Empleado SET Num_Tarjeta = ? WHERE ID_Empleado = ?"),
                      {FormaCredencial(QStringLiteral("Ñ") + kSegundaPista), kEmpleadoConTarjeta});
    conexion->close();
}

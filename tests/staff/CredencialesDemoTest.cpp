/*
 * Checks that demo credentials stored into a fresh SQLite demo database create a key where none
 * existed. Afterwards the four demo keys identify employees 1 to 4 and the demo card identifies
 * employee 2. The key text must appear in no card or password value, and storing into a second
 * database on the same terminal must reuse that key.
 */
#include <gtest/gtest.h>

#include "core/BaseDatos.h"
#include "platform/clsLlaves.h"
#include "platform/sqlite/BranchDatabase.h"
#include "staff/CredencialesDemo.h"
#include "staff/IdentificarEmpleado.h"
#include "TempEnvironment.h"

TEST(CredencialesDemo, DemoEmployeesSignInWithTheKeysAndCardOfTheReadme)
{
    TempEnvironment environment;
    const db::ConnectionSettings settings = ConfiguracionConexion();
    sqlite_engine::createDemoDatabase(settings.sqliteFile);
    // No key may exist beforehand, so the key read afterwards can only come from
    // GuardarCredencialesDemo.
    ASSERT_FALSE(Llaves().LlaveDisponible());
    GuardarCredencialesDemo(settings.sqliteFile);
    const QString llave = Llaves().getLlave();
    EXPECT_FALSE(llave.isEmpty());

    ASSERT_TRUE(AbrirConexion(settings));
    EXPECT_EQ(IdentificarEmpleado("1111", false), 1);
    EXPECT_EQ(IdentificarEmpleado("2222", false), 2);
    EXPECT_EQ(IdentificarEmpleado("3333", false), 3);
    EXPECT_EQ(IdentificarEmpleado("4444", false), 4);
    // The swipe as a keyboard-wedge reader types it, upper-cased, without its last "_".
    const QString swipe = QStringLiteral("%1232847bc003280eba53c0c4e6b1966d_ñ4000001234567899_");
    // Unlike the four typed keys, the swipe goes in with true and must resolve to employee 2.
    EXPECT_EQ(IdentificarEmpleado(swipe.chopped(1).toUpper(), true), 2);
    // The key is nowhere in the database.
    const auto rows = AbrirRecordset("SELECT Num_Tarjeta, Contraseña FROM Empleado");
    ASSERT_TRUE(rows);
    for (const auto& row : rows->rows())
        for (const QVariant& value : row)
            EXPECT_FALSE(value.toString().contains(llave));
    MoConexion().close();

    // A second branch database on the same terminal keeps the key.
    const QString otra = environment.path() + "/otra.db";
    sqlite_engine::createDemoDatabase(otra);
    GuardarCredencialesDemo(otra);
    EXPECT_EQ(Llaves().getLlave(), llave);
}

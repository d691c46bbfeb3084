/*
 * Tests CrearSucursalDemo, which creates a branch key when none exists and builds a demo SQLite
 * database. Its employees sign in with keys 1111 to 4444, and employee 2 also by card, while no
 * stored value contains the key. A second database reuses the existing key. The file and the
 * folders created for it are owner-only. When the key cannot be had, it throws runtime_error
 * naming the key's path and leaves neither the folder nor a key.
 */
#include <gtest/gtest.h>

#include "core/BaseDatos.h"
#include "platform/Settings.h"
#include "platform/clsLlaves.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/SucursalDemo.h"
#include "EstadoGlobal.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <stdexcept>

namespace {

constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Owner, group and others' permissions (without those of the user running the test).
QFileDevice::Permissions modo(const QString& path)
{
    // 0x0700 masks Qt's ReadUser, WriteUser and ExeUser bits, which describe the running user,
    // leaving owner, group and others.
    return QFile(path).permissions() & ~QFileDevice::Permissions(0x0700);
}

class SucursalDemo : public ::testing::Test {
protected:
    void SetUp() override { ReiniciarEstadoGlobal(); }
    void TearDown() override { ReiniciarEstadoGlobal(); }

    TempEnvironment environment_;
};

} // namespace

TEST_F(SucursalDemo, EmployeesSignInWithTheKeysAndCardOfTheReadme)
{
    const db::ConnectionSettings settings = ConfiguracionConexion();
    // No key exists yet, so CrearSucursalDemo must make one.
    ASSERT_FALSE(Llaves().LlaveDisponible());
    CrearSucursalDemo(settings.sqliteFile);
    const QString llave = Llaves().getLlave();
    EXPECT_FALSE(llave.isEmpty());

    ASSERT_TRUE(AbrirConexion(settings));
    EXPECT_EQ(IdentificarEmpleado("1111", false), 1);
    EXPECT_EQ(IdentificarEmpleado("2222", false), 2);
    EXPECT_EQ(IdentificarEmpleado("3333", false), 3);
    EXPECT_EQ(IdentificarEmpleado("4444", false), 4);
    // The swipe as a keyboard-wedge reader types it, upper-cased, without its last "_".
    const QString swipe = QStringLiteral("%1232847bc003280eba53c0c4e6b1966d_ñ4000001234567899_");
    // toUpper turns the swipe's "ñ" into the "Ñ" that card forms begin with.
    EXPECT_EQ(IdentificarEmpleado(swipe.chopped(1).toUpper(), true), 2);
    // The key is nowhere in the database.
    const auto rows = AbrirRecordset("SELECT Num_Tarjeta, Contraseña FROM Empleado");
    ASSERT_TRUE(rows);
    // Every value of every row is searched for the key text.
    for (const auto& row : rows->rows())
        for (const QVariant& value : row)
            EXPECT_FALSE(value.toString().contains(llave));
    MoConexion().close();

    // A second branch database on the same terminal keeps the key.
    CrearSucursalDemo(environment_.path() + "/otra.db");
    // The existing key is kept rather than replaced.
    EXPECT_EQ(Llaves().getLlave(), llave);
}

TEST_F(SucursalDemo, TheDatabaseAndTheFoldersMadeForItAreItsOwnersAlone)
{
    const QString carpeta = environment_.path() + "/sucursales/centro";
    CrearSucursalDemo(carpeta + "/DIVUDUZ.db");
    EXPECT_EQ(modo(carpeta + "/DIVUDUZ.db"), kPrivate);
    // Both the branch folder and its parent were created by the call; each must be owner-only,
    // with execute so it can be entered.
    for (const QString& hecha : {carpeta, QFileInfo(carpeta).path()})
        EXPECT_EQ(modo(hecha), kPrivate | QFileDevice::ExeOwner) << hecha.toStdString();
    // Only the database file remains in the folder, with no other file beside it.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{"DIVUDUZ.db"});
}

TEST_F(SucursalDemo, AKeyThatCannotBeHadLeavesNoDatabase)
{
    const struct {
        const char* caso;
        std::function<void(const QString&)> preparar;
    } casos[] = {
        {"the key's path is a folder", [](const QString& llave) { QDir().mkpath(llave); }},
        {"the key file is readable by others",
         [](const QString& llave) {
             QFile archivo(llave);
             ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
             archivo.write("ClaveDeLaSucursal\n");
             archivo.close();
             // The content is valid, but others may read the file, so it must be refused.
             ASSERT_TRUE(archivo.setPermissions(kPrivate | QFileDevice::ReadOther));
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case gets its own temporary environment, so one case's key or folder cannot affect
        // the next.
        TempEnvironment environment;
        const QString llave = environment.path() + "/claves/llave";
        Settings::write("ArchivoLlave", llave);
        QDir().mkpath(QFileInfo(llave).path());
        caso.preparar(llave);
        const QString carpeta = environment.path() + "/sucursal";
        try {
            CrearSucursalDemo(carpeta + "/DIVUDUZ.db");
            ADD_FAILURE() << "created";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(llave)) << error.what();
        }
        // After the failure, nothing of the branch folder is left.
        EXPECT_FALSE(QFileInfo::exists(carpeta));
        // An empty key shows that none was created or kept.
        EXPECT_EQ(Llaves().getLlave(), "");
    }
}

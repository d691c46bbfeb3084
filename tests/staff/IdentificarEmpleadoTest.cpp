/*
 * Tests how IdentificarEmpleado turns a card swipe or a typed key into an employee ID, matching it
 * against forms that FormaCredencial derives under the branch key. Each test starts from a fresh
 * demo SQLite database and an owner-only key file written by the fixture. It inserts Empleado rows
 * whose card and key columns hold those forms, then checks the ID returned. A match gives the
 * employee's ID; no match, a missing key or an ID above 32767 gives -1. A card whose first part is
 * not the digest of its second gives 0. Global state is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "core/BaseDatos.h"
#include "platform/Settings.h"
#include "platform/clsLlaves.h"
#include "engine/sqlite/BranchDatabase.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/crypto/CryptoError.h"
#include "staff/crypto/MD5.h"
#include "EstadoGlobal.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The credential text a card screen hands over: the swipe, upper-cased, without its last "_".
QString tarjeta(const QString& pista2)
{
    return TextoTarjeta(MD5().DigestStrToHexStr(pista2), pista2).chopped(1).toUpper();
}

// A key file as support staff copy it from another terminal: readable by its owner only.
void escribirLlave(const QString& archivo, const QByteArray& llave)
{
    // The temporary environment may lack the key's folder, so it is made first.
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    QFile file(archivo);
    // The key file is created owner-only; SucursalDemoTest shows a key file readable by others is
    // refused.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    file.write(llave);
}

// A branch database with a key of its own and a few employees.
class Identificacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first puts the settings, key path and connection back to their defaults before
        // archivoLlave() is asked for the path.
        ReiniciarEstadoGlobal();
        escribirLlave(clsLlaves::archivoLlave(), "LlaveDePrueba\n");
        const db::ConnectionSettings settings = ConfiguracionConexion();
        sqlite_engine::createDemoDatabase(settings.sqliteFile);
        ASSERT_TRUE(AbrirConexion(settings));
    }

    void TearDown() override { ReiniciarEstadoGlobal(); }

    // Usuario is "E" plus the ID, so id 10 gives 'E10'. The card and key texts are placed between
    // quotes exactly as given.
    void empleado(int id, const QString& numTarjeta, const QString& contrasena)
    {
        ASSERT_TRUE(InsertarEnTabla("Empleado", QStringLiteral("ID_Empleado, Usuario, Num_Tarjeta, Contraseña"),
                                    QString("%1, 'E%1', '%2', '%3'").arg(id).arg(numTarjeta, contrasena)));
    }

    TempEnvironment environment;
};

} // namespace

TEST_F(Identificacion, StoredFormsAreBase64OfRc4UnderTheBranchKey)
{
    // The card form is taken of the text with its leading "Ñ", while a typed key's form is of the
    // key alone.
    EXPECT_EQ(FormaCredencial(QStringLiteral("Ñ1234567890")), "yHj9lkOJN9/wG0k=");
    EXPECT_EQ(FormaCredencial("SECRETO1"), "SgyM9zLoTtk=");
    EXPECT_EQ(TextoTarjeta("E807F1FCF82D132F9BB018CA6738A19F", "1234567890"),
              QStringLiteral("%E807F1FCF82D132F9BB018CA6738A19F_Ñ1234567890_"));
    // Only the upper-case hex digest is accepted as genuine; the same digest in lower case is
    // refused.
    EXPECT_TRUE(TarjetaGenuina("E807F1FCF82D132F9BB018CA6738A19F", "1234567890"));
    EXPECT_FALSE(TarjetaGenuina("e807f1fcf82d132f9bb018ca6738a19f", "1234567890"));
}

TEST_F(Identificacion, CardsAndTypedKeys)
{
    // 16 digits, "=", 4 digits and 19 sevens make 16 + 1 + 4 + 19 = 40 characters.
    const QString pista40 = "4000123412341234=2912" + QString(19, QChar('7'));
    ASSERT_EQ(pista40.size(), 40);
    empleado(10, FormaCredencial(QStringLiteral("Ñ1234567890")), FormaCredencial("SECRETO1"));
    // A 70-character key gives a form long enough to carry a CRLF, which the assertion below
    // confirms.
    empleado(11, FormaCredencial(QStringLiteral("Ñ") + pista40), FormaCredencial(QString(70, QChar('K'))));
    empleado(12, FormaCredencial(QStringLiteral("ÑAB12")), FormaCredencial("1234"));
    // ID 40000 does not fit the qint16 result, and both its card and its key are expected to give
    // -1.
    empleado(40000, FormaCredencial(QStringLiteral("Ñ555")), FormaCredencial("ALTO"));
    // Row 13 stores a card text that is no form and an empty key; row 14 stores an empty card.
    empleado(13, "XXX", "");
    empleado(14, "", FormaCredencial("CATORCE"));
    ASSERT_TRUE(FormaCredencial(QString(70, QChar('K'))).contains("\r\n"));

    const struct {
        const char* caso;
        QString credencial;
        bool esTarjeta;
        // The employee's ID on a match, 0 when the first track fails its check, -1 otherwise.
        qint16 esperado;
    } casos[] = {
        {"genuine card", tarjeta("1234567890"), true, 10},
        {"lower-case digest, upper-cased by the caller",
         ("%" + MD5().DigestStrToHexStr("AB12").toLower() + QStringLiteral("_ñAB12")).toUpper(), true, 12},
        {"second track of 40 characters", tarjeta(pista40), true, 11},
        {"first track is not the digest of the second",
         "%" + MD5().DigestStrToHexStr("1234567891") + QStringLiteral("_Ñ1234567890"), true, 0},
        {"empty first track", QStringLiteral("%_Ñ1234567890"), true, 0},
        {"no underscore", QStringLiteral("%E807F1FCF82D132F9BB018CA6738A19FÑ1234567890"), true, -1},
        {"underscore first", QStringLiteral("_Ñ1234567890"), true, -1},
        {"genuine card nobody holds", tarjeta("999"), true, -1},
        {"genuine card with nothing after its first track, though one row stores the empty form",
         "%" + MD5().DigestStrToHexStr("") + "_", true, -1},
        {"ID above 32767", tarjeta("555"), true, -1},
        {"typed key", "SECRETO1", false, 10},
        {"typed key with a line break in its form", QString(70, QChar('K')), false, 11},
        {"typed key in another case", "secreto1", false, -1},
        {"typed key above 32767", "ALTO", false, -1},
        {"empty typed key, though one row stores the empty form", "", false, -1},
        // The same texts never cross the two columns.
        {"card key text typed", QStringLiteral("Ñ1234567890"), false, -1},
        {"card whose key text is a typed key", "%" + MD5().DigestStrToHexStr("234") + "_1234", true, -1},
        {"typed key as a card", "SECRETO1", true, -1},
    };
    // Every case runs against the same rows, and its label is printed if it fails.
    for (const auto& caso : casos)
        EXPECT_EQ(IdentificarEmpleado(caso.credencial, caso.esTarjeta), caso.esperado) << caso.caso;
}

TEST_F(Identificacion, TakenCardsAndFormsInAnotherCaseNeverMatch)
{
    empleado(20, FormaCredencial(QStringLiteral("Ñ4242")), FormaCredencial("CLAVE"));
    ASSERT_EQ(IdentificarEmpleado(tarjeta("4242"), true), 20);
    // Overwriting the card column makes the same swipe unknown, as when a card is taken away.
    ASSERT_TRUE(ActualizarTabla("Empleado", "Num_Tarjeta='XXX'", "ID_Empleado=20"));
    EXPECT_EQ(IdentificarEmpleado(tarjeta("4242"), true), -1);

    // Base64 text is case-sensitive, so the lower-cased stored form no longer equals the form of
    // "CLAVE".
    ASSERT_TRUE(ActualizarTabla("Empleado", "Contraseña='" + FormaCredencial("CLAVE").toLower() + "'",
                                "ID_Empleado=20"));
    EXPECT_EQ(IdentificarEmpleado("CLAVE", false), -1);
}

TEST_F(Identificacion, WithoutAKeyNobodyIsIdentified)
{
    empleado(30, FormaCredencial(QStringLiteral("Ñ77")), FormaCredencial("LLAVE30"));
    ASSERT_EQ(IdentificarEmpleado("LLAVE30", false), 30);
    // With the key file gone, FormaCredencial throws CryptoError. IdentificarEmpleado still
    // returns -1 for both kinds of credential rather than throwing.
    ASSERT_TRUE(QFile::remove(clsLlaves::archivoLlave()));
    EXPECT_FALSE(Llaves().LlaveDisponible());
    EXPECT_THROW(FormaCredencial("LLAVE30"), CryptoError);
    EXPECT_EQ(IdentificarEmpleado("LLAVE30", false), -1);
    EXPECT_EQ(IdentificarEmpleado(tarjeta("77"), true), -1);
}

TEST_F(Identificacion, AnotherBranchKeyGivesOtherForms)
{
    empleado(31, FormaCredencial(QStringLiteral("Ñ88")), FormaCredencial("LLAVE31"));
    const QString otraLlave = environment.path() + "/otra";
    escribirLlave(otraLlave, "OtraLlave");
    // Pointing ArchivoLlave at a second key switches the branch key. Forms stored under the first
    // key then match neither a typed key nor a card.
    Settings::write("ArchivoLlave", otraLlave);
    ASSERT_TRUE(Llaves().LlaveDisponible());
    EXPECT_EQ(IdentificarEmpleado("LLAVE31", false), -1);
    EXPECT_EQ(IdentificarEmpleado(tarjeta("88"), true), -1);
}

/*
 * Tests clsLlaves, which reads a shared key from the file named by the ArchivoLlave setting, or
 * from a file beside the settings file when that setting is unset. crearLlave creates a missing
 * file, and any missing folders, owner-only with a random 32-character key, and leaves an existing
 * file alone. It refuses a file that is empty, unreadable, or open to its group or others, without
 * touching it. The refusal message names the file and comes back both through the out-parameter
 * and from Problema(), and getLlave then returns empty.
 */
#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "platform/clsLlaves.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// kPrivate is the owner-only read/write mode the key file must have, and every bit in kOthers must
// be clear.
constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

// Because ASSERT_* in a void helper only returns from the helper, the calling test keeps running
// after a failed write.
void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = kPrivate)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

// A path that cannot be opened, such as a folder or a dangling link, yields empty bytes, so it
// still compares equal before and after.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Llaves, AMissingKeyFileIsCreatedRandomStableAndPrivate)
{
    QString first;
    {
        TempEnvironment environment;
        const QString folder = environment.path() + "/nueva/carpeta";
        Settings::write("ArchivoLlave", folder + "/llave");
        // Even before crearLlave runs, a missing file already makes the key unavailable, and
        // Problema names the file's path.
        EXPECT_FALSE(clsLlaves().LlaveDisponible());
        EXPECT_TRUE(clsLlaves().Problema().contains(folder + "/llave")) << clsLlaves().Problema().toStdString();

        // problema starts out non-empty so the test can show that a successful crearLlave clears
        // it.
        QString problema = "x";
        ASSERT_TRUE(clsLlaves::crearLlave(problema));
        EXPECT_TRUE(problema.isEmpty());
        first = clsLlaves().getLlave();
        EXPECT_EQ(first.size(), 32);
        EXPECT_TRUE(clsLlaves().Problema().isEmpty());
        EXPECT_EQ(QFile(clsLlaves::archivoLlave()).permissions() & (kPrivate | kOthers), kPrivate);
        // Both "carpeta" and its parent "nueva" were missing, so both were created, and each must
        // be owner read/write with no group or other read, write or execute bit.
        for (const QString& created : {folder, QFileInfo(folder).path()})
            EXPECT_EQ(QFile(created).permissions() & (kPrivate | kOthers | QFileDevice::ExeGroup | QFileDevice::ExeOther),
                      kPrivate)
                << created.toStdString();

        // A second call finds the file already present and keeps its key.
        ASSERT_TRUE(clsLlaves::crearLlave(problema));
        EXPECT_EQ(clsLlaves().getLlave(), first) << "an existing key is kept";
    }
    // A fresh environment without ArchivoLlave puts the file in the settings file's folder and
    // draws a new random key.
    TempEnvironment other;
    QString problema;
    ASSERT_TRUE(clsLlaves::crearLlave(problema));
    EXPECT_EQ(QFileInfo(clsLlaves::archivoLlave()).absolutePath(), QFileInfo(Settings::filePath()).absolutePath());
    EXPECT_NE(clsLlaves().getLlave(), first);
}

TEST(Llaves, AKeyFileThatCannotBeUsedIsReportedAndNeverReplaced)
{
    const struct {
        const char* caso;
        std::function<void(const QString&)> prepare;
        const char* problem;  // part of the message, which also names the file
    } cases[] = {
        {"empty", [](const QString& path) { writeFile(path, ""); }, "está vacío"},
        {"a line end alone", [](const QString& path) { writeFile(path, "\r\n"); }, "está vacío"},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, "No se puede leer"},
        {"a link to nothing", [](const QString& path) { QFile::link(path + ".nada", path); }, "No se puede leer"},
        {"readable by others", [](const QString& path) { writeFile(path, "ClaveDeLaSucursal\n", kPrivate | QFileDevice::ReadOther); },
         "chmod 600"},
        {"writable by its group", [](const QString& path) { writeFile(path, "ClaveDeLaSucursal\n", kPrivate | QFileDevice::WriteGroup); },
         "chmod 600"},
    };
    // Each case prepares the default path in a fresh environment. crearLlave must fail with a
    // message containing the case's text and the path, Problema must return that same message,
    // getLlave must be empty, and the file's bytes and permissions must stay unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        TempEnvironment environment;
        const QString path = clsLlaves::archivoLlave();
        QDir().mkpath(QFileInfo(path).path());
        c.prepare(path);
        const QByteArray before = bytesOf(path);
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();

        QString problema;
        EXPECT_FALSE(clsLlaves::crearLlave(problema));
        EXPECT_TRUE(problema.contains(c.problem)) << problema.toStdString();
        EXPECT_TRUE(problema.contains(path)) << problema.toStdString();
        EXPECT_EQ(clsLlaves().Problema(), problema);
        EXPECT_EQ(clsLlaves().getLlave(), "");
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(QFileInfo(path).permissions(), permissions);
    }
}

TEST(Llaves, SettingNamesTheFileAndItsBytesAreTheKey)
{
    TempEnvironment environment;
    const QString path = environment.path() + "/compartida/llave.txt";
    Settings::write("ArchivoLlave", path);
    // archivoLlave returns the setting exactly as written.
    EXPECT_EQ(clsLlaves::archivoLlave(), path);
    QString problema;
    ASSERT_TRUE(clsLlaves::crearLlave(problema));
    EXPECT_TRUE(QFile::exists(path));

    // The byte D1 reads as Ñ, and the trailing CR LF is not part of the key.
    writeFile(path, "Clave de la sucursal \xD1\r\n");
    EXPECT_EQ(clsLlaves().getLlave(), QStringLiteral("Clave de la sucursal Ñ"));
}

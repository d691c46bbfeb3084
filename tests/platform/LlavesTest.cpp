#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "platform/clsLlaves.h"
#include "TempEnvironment.h"

#include <QFile>
#include <QFileInfo>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Llaves, MissingKeyFileGivesNoKey)
{
    TempEnvironment environment;
    EXPECT_EQ(clsLlaves().getLlave(), "");
    EXPECT_FALSE(clsLlaves().LlaveDisponible());
    EXPECT_EQ(QFileInfo(clsLlaves::archivoLlave()).absolutePath(), QFileInfo(Settings::filePath()).absolutePath());
}

TEST(Llaves, CreatedKeyIsRandomStableAndPrivate)
{
    QString first;
    {
        TempEnvironment environment;
        ASSERT_TRUE(clsLlaves::crearLlave());
        first = clsLlaves().getLlave();
        EXPECT_EQ(first.size(), 32);
        EXPECT_EQ(clsLlaves().getLlave(), first);
        ASSERT_TRUE(clsLlaves::crearLlave());
        EXPECT_EQ(clsLlaves().getLlave(), first) << "an existing key is kept";
        const auto permissions = QFile(clsLlaves::archivoLlave()).permissions();
        EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
        EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                    | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }
    TempEnvironment other;
    ASSERT_TRUE(clsLlaves::crearLlave());
    EXPECT_NE(clsLlaves().getLlave(), first);
}

TEST(Llaves, SettingNamesTheFileAndItsBytesAreTheKey)
{
    TempEnvironment environment;
    const QString path = environment.path() + "/compartida/llave.txt";
    Settings::write("ArchivoLlave", path);
    EXPECT_EQ(clsLlaves::archivoLlave(), path);
    ASSERT_TRUE(clsLlaves::crearLlave());
    EXPECT_TRUE(QFile::exists(path));

    writeFile(path, "Clave de la sucursal \xD1\r\n");
    EXPECT_EQ(clsLlaves().getLlave(), QStringLiteral("Clave de la sucursal Ñ"));

    // A file holding only a line end is no key; creating one replaces it.
    writeFile(path, "\n");
    EXPECT_FALSE(clsLlaves().LlaveDisponible());
    ASSERT_TRUE(clsLlaves::crearLlave());
    EXPECT_TRUE(clsLlaves().LlaveDisponible());
}

#include <gtest/gtest.h>

#include <QFile>

#include "platform/Settings.h"
#include "TempEnvironment.h"

TEST(Settings, NamesCompareWithoutCaseAndMissingGiveTheDefault)
{
    TempEnvironment environment;
    EXPECT_EQ(Settings::read("Servidor", "x"), "x");
    Settings::write("Mandar_bitacora", "1");
    EXPECT_EQ(Settings::read("MANDAR_BITACORA"), "1");
    Settings::write("mandar_Bitacora", "0");
    EXPECT_EQ(Settings::read("Mandar_Bitacora", "9"), "0");
    EXPECT_TRUE(Settings::contains("mandar_bitacora"));
    EXPECT_FALSE(Settings::contains("Terminal"));
}

TEST(Settings, FileIsReadableByItsOwnerOnly)
{
    TempEnvironment environment;
    Settings::write("Password", "secreto");
    const auto permissions = QFile(Settings::filePath()).permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

TEST(Settings, ValuesKeepEqualsSignsAndStayOnOneLine)
{
    TempEnvironment environment;
    Settings::write("Servidor", "a=b");
    Settings::write("Terminal", "3\n[Otra]");
    EXPECT_EQ(Settings::read("Servidor"), "a=b");
    EXPECT_EQ(Settings::read("Terminal"), "3 [Otra]");
}

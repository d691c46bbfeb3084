/*
 * Exercises Settings inside a TempEnvironment that each test builds first, so filePath() points at
 * a fresh file. Covered: names matched without regard to case, defaults for missing keys, a file
 * readable by its owner only, a write that cannot be saved, and values holding '=' or line breaks.
 * The last two tests check a write against the exact bytes of the file. Only the line of the
 * written key changes, or a new line is added. Comments, other sections, encoding and line ends
 * stay as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Settings.h"
#include "TempEnvironment.h"

TEST(Settings, NamesCompareWithoutCaseAndMissingGiveTheDefault)
{
    TempEnvironment environment;
    // Nothing has been written yet, so the read falls back to its second argument.
    EXPECT_EQ(Settings::read("Servidor", "x"), "x");
    Settings::write("Mandar_bitacora", "1");
    EXPECT_EQ(Settings::read("MANDAR_BITACORA"), "1");
    // The same name in another case replaces the stored value rather than adding a second key.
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

TEST(Settings, AWriteThatCannotBeSavedSaysSo)
{
    TempEnvironment environment;
    EXPECT_TRUE(Settings::write("Terminal", "3"));
    // A folder where the file should be: nothing can be saved there, not even by root.
    ASSERT_TRUE(QFile::remove(Settings::filePath()));
    ASSERT_TRUE(QDir().mkpath(Settings::filePath()));
    // With a folder at the file's path the write returns false; the file holding Terminal=3 is
    // gone, so the read gives its default.
    EXPECT_FALSE(Settings::write("Terminal", "4"));
    EXPECT_EQ(Settings::read("Terminal", "sin valor"), "sin valor");
}

TEST(Settings, ValuesKeepEqualsSignsAndStayOnOneLine)
{
    TempEnvironment environment;
    Settings::write("Servidor", "a=b");
    Settings::write("Terminal", "3\n[Otra]");
    EXPECT_EQ(Settings::read("Servidor"), "a=b");
    // The line break becomes a space, so a value can never open a new line such as a section
    // header.
    EXPECT_EQ(Settings::read("Terminal"), "3 [Otra]");
}

TEST(Settings, WritingKeepsEverythingElseInTheFile)
{
    TempEnvironment environment;
    QDir().mkpath(QFileInfo(Settings::filePath()).absolutePath());
    const QByteArray before = "; puesto por soporte\n"
                              "[Companero]\n"
                              "Terminal=9\n"
                              "\n"
                              "[Configuracion]\n"
                              "; servidor de la sucursal\n"
                              "Servidor=CAJA1\\SQLEXPRESS\n"
                              "Terminal=3\n"
                              "[Otra]\n"
                              "ServEncontrado=x\n";
    {
        QFile file(Settings::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // The expected bytes show writes reach only the [Configuracion] section. Terminal=9 under
    // [Companero] stays. The new key ServEncontrado is added at the end of [Configuracion], before
    // [Otra], whose own ServEncontrado keeps x.
    Settings::write("terminal", "4");
    Settings::write("ServEncontrado", "1");
    EXPECT_EQ(Settings::read("Terminal"), "4");
    EXPECT_EQ(Settings::read("ServEncontrado"), "1");
    QFile file(Settings::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; puesto por soporte\n"
                                         "[Companero]\n"
                                         "Terminal=9\n"
                                         "\n"
                                         "[Configuracion]\n"
                                         "; servidor de la sucursal\n"
                                         "Servidor=CAJA1\\SQLEXPRESS\n"
                                         "Terminal=4\n"
                                         "ServEncontrado=1\n"
                                         "[Otra]\n"
                                         "ServEncontrado=x\n"));
}

namespace {

// Creates the folder of filePath() so the open can succeed, then writes the bytes unchanged; a
// failed ASSERT here returns from this helper only, not from the calling test.
void writeSettingsFile(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(Settings::filePath()).absolutePath());
    QFile file(Settings::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file never equals a non-empty
// expected file.
QByteArray settingsFile()
{
    QFile file(Settings::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Settings, AFileKeepsItsEncodingAndLineEndsAndEveryByteButTheValueWritten)
{
    // Each case gives the file's starting bytes, what mesero reads as text, and the exact bytes
    // expected after the two writes.
    const struct {
        const char* caso;
        QByteArray before;
        QString reads;  // mesero
        QByteArray after;  // once Terminal is 4 and Servidor is "CAÑA"
    } cases[] = {
        {"Windows-1252, as a Windows editor saves it",
         "; Configuraci\xF3n de la caja\r\n[Configuracion]\r\nmesero=Jos\xE9 Pe\xF1" "a\r\nTerminal = 3\r\n[Otra]\r\nx=\xFF\x81\r\n",
         QStringLiteral("José Peña"),
         "; Configuraci\xF3n de la caja\r\n[Configuracion]\r\nmesero=Jos\xE9 Pe\xF1" "a\r\nTerminal = 4\r\nServidor=CA\xD1" "A\r\n"
         "[Otra]\r\nx=\xFF\x81\r\n"},
        {"UTF-8 with a byte-order mark and no last line end",
         "\xEF\xBB\xBF[Configuracion]\nmesero=Jos\xC3\xA9\nTerminal=3",
         QStringLiteral("José"),
         "\xEF\xBB\xBF[Configuracion]\nmesero=Jos\xC3\xA9\nTerminal=4\nServidor=CA\xC3\x91" "A\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        // A new environment for each case, so each starts with its own file.
        TempEnvironment environment;
        writeSettingsFile(c.before);
        EXPECT_EQ(Settings::read("mesero"), c.reads);
        // Terminal exists and is rewritten in place, keeping the spaces around '=' of the first
        // case. Servidor is missing and is added after it with the file's own line end. In the
        // second case that also puts a line end after the former last line.
        Settings::write("Terminal", "4");
        Settings::write("Servidor", QStringLiteral("CAÑA"));
        EXPECT_EQ(settingsFile(), c.after);
        // Reading again after the writes shows the file was not converted to another encoding.
        EXPECT_EQ(Settings::read("mesero"), c.reads);
        EXPECT_EQ(Settings::read("Servidor"), QStringLiteral("CAÑA"));
    }
}

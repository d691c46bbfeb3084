/*
 * Checks the station's day log, written by EscribirBitacora and read back with bitacora(). The
 * tests cover where the file lies under either prefix, its line format and single-byte encoding,
 * its owner-only permissions, how it follows a root folder that changes, and that a log which
 * cannot be written only shows a message. The BaseSucursal fixture provides the temporary root
 * folder and a connected demo database, which the unwritable-log test uses to run a real update.
 */
#include "BaseSucursal.h"

#include <QDir>
#include <QFileInfo>

// An empty subclass, so these tests get their own suite name over the shared fixture.
class Bitacora : public BaseSucursal {};

TEST_F(Bitacora, FilesLieInTesqaUnderEitherPrefix)
{
    EscribirBitacora("antes");
    // Lines written after the prefix changes go to a file under the new name, and the earlier line
    // stays in the old file.
    PrefijoBitacora("\\Kalvo");
    EscribirBitacora("después ñ");
    EXPECT_EQ(bitacora("KalvoVidUru"), QStringList{"antes"});
    EXPECT_EQ(bitacora("Kalvo"), QStringList{"después ñ"});
    EXPECT_TRUE(QFileInfo(Paths::fromRoot("\\tesqa\\log")).isDir());
    // One line: date and time in the station's form, a blank, the text, CR LF; ANSI bytes.
    QFile file(archivoBitacora("Kalvo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // é and ñ take one byte each, and the line ends in CR LF.
    EXPECT_TRUE(bytes.endsWith(QByteArray("despu\xe9s \xf1\r\n"))) << bytes.toStdString();
    // 19 characters of date and time plus a blank make 20, 'después ñ' takes 9 bytes, and CR LF
    // takes 2, for 31 in all.
    EXPECT_EQ(bytes.size(), 20 + 9 + 2);
    // The first 19 bytes must parse as dd/MM/yyyy HH:mm:ss.
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(bytes.left(19)), "dd/MM/yyyy HH:mm:ss").isValid());
}

TEST_F(Bitacora, TheFileAndItsFoldersAreReadableByTheirOwnerOnly)
{
    EscribirBitacora("privada");
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                           | QFileDevice::WriteUser;
    const QFileDevice::Permissions folder = owner | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    // Neither the file nor either folder carries any group or other permission bits.
    EXPECT_EQ(QFileInfo(archivoBitacora()).permissions(), owner);
    EXPECT_EQ(QFileInfo(Paths::fromRoot("\\tesqa")).permissions(), folder);
    EXPECT_EQ(QFileInfo(Paths::fromRoot("\\tesqa\\log")).permissions(), folder);
}

TEST_F(Bitacora, LinesFollowTheRootFolderWhenItChanges)
{
    EscribirBitacora("uno");
    const QString primera = archivoBitacora();
    {
        // While the second TempEnvironment lives, lines go under its root; once it is gone, the
        // first file is used again and holds only its own lines.
        TempEnvironment otra;
        EscribirBitacora("dos");
        EXPECT_EQ(bitacora(), QStringList{"dos"});
    }
    EscribirBitacora("tres");
    EXPECT_EQ(archivoBitacora(), primera);
    EXPECT_EQ(bitacora(), (QStringList{"uno", "tres"}));
}

TEST_F(Bitacora, ProviderErrorsAreOneLineEach)
{
    EscribirErroresADO({{"42S02", 208, "Invalid object name 'X'."}, {"01000", 0, "aviso"}});
    // Each provider error becomes one line of number, text and state, with nothing between them.
    EXPECT_EQ(bitacora(), (QStringList{"208Invalid object name 'X'.42S02", "0aviso01000"}));
}

TEST_F(Bitacora, AnUnwritableLogNeverFailsTheStatement)
{
    // The log folder's place is taken by a file: neither folder nor log can be written.
    QDir(environment_.rootFolder()).removeRecursively();
    // A file placed at the root path stops any folder from being made under it.
    QFile blocker(environment_.rootFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList messages;
    // Two answers are queued because the update logs twice and each failed write shows the
    // message.
    responderMensaje(messages);
    responderMensaje(messages);
    // The update still succeeds and its change is kept.
    EXPECT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
    EXPECT_EQ(messages, QStringList(2, "Error en bitacora al crear el directorio \\tesqa\\log !"));
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(true));
}

TEST_F(Bitacora, CrearDirectorioCreatesEveryMissingFolder)
{
    // Drive letters, UNC names, trailing separators and relative paths all land under the test
    // root.
    const struct {
        QString path, local;
    } cases[] = {
        {"\\tesqa\\log", "tesqa/log"},
        {"C:\\uno\\dos\\tres\\", "uno/dos/tres"},
        {"\\\\servidor\\compartido\\x", "servidor/compartido/x"},
        {"relativa\\a", "relativa/a"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(CrearDirectorio(c.path)) << c.path.toStdString();
        EXPECT_TRUE(QFileInfo(environment_.rootFolder() + "/" + c.local).isDir()) << c.path.toStdString();
    }
    QFile file(environment_.rootFolder() + "/archivo");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file standing where a folder is needed makes CrearDirectorio return false.
    EXPECT_FALSE(CrearDirectorio("\\archivo\\sub"));
}

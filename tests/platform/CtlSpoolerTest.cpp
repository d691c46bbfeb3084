// The print queue: jobs as files of the spool folder, each in a fresh
// environment (its data folder holds the default spool folder).

#include <gtest/gtest.h>

#include "platform/CtlSpooler.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "Spool.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets its own TempEnvironment, so the spool folder and the settings start empty and are
// torn down after the test.
class Spooler : public ::testing::Test {
protected:
    // Plants a file in the spool folder as another process would, making the folder first since a
    // fresh environment has none; an ASSERT here returns only from this helper, not from the test.
    static void escribir(const QString& nombre, const QByteArray& contenido = {})
    {
        QDir().mkpath(CtlSpooler::carpeta());
        QFile archivo(CtlSpooler::carpeta() + "/" + nombre);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
    }

    // The error that `paso` throws; empty when it throws none.
    template <class Paso>
    static QString errorDe(Paso paso)
    {
        // Only SpoolError is caught; any other exception leaves errorDe and fails the test.
        try {
            paso();
        } catch (const SpoolError& error) {
            return error.description();
        }
        return {};
    }

    TempEnvironment environment_;
};

TEST_F(Spooler, AJobAppearsWholeOnlyOnceClosedWithItsTextsInOrder)
{
    // With no CarpetaSpool setting, the folder defaults under the environment's data folder.
    EXPECT_EQ(CtlSpooler::carpeta(), environment_.dataFolder() + "/kalvo/spool");
    const QDateTime antes = QDateTime::currentDateTime();
    // The argument is the terminal that each job of this instance reports once printed.
    CtlSpooler spooler(2);
    const qint32 trabajo = spooler.AbrirTrabajo("T", 4, "Ana");
    // Spaces, tags, line breaks, an empty line and non-ASCII letters, each to be read back exactly
    // and in order.
    const QStringList textos{"     KALVO Centro     <N>", "Mesa 5\r\nMesero: Juan\r\n", "", "<B>Total</B>",
                             "Pérez ñ €"};
    for (const QString& texto : textos)
        spooler.AgregarLinea(trabajo, texto);
    EXPECT_TRUE(trabajosImpresos().isEmpty());
    // While open, the job is a ".abierto" file named by its number padded to ten digits, next to
    // "ultimo", which keeps the last number given; trabajosImpresos sees no open job. For job 1
    // the file is 0000000001.abierto.
    EXPECT_EQ(archivosDelSpool(), (QStringList{QString("%1.abierto").arg(trabajo, 10, 10, QChar('0')), "ultimo"}));

    spooler.CerrarTrabajo(trabajo);
    const QList<TrabajoImpreso> impresos = trabajosImpresos();
    ASSERT_EQ(impresos.size(), 1);
    const TrabajoImpreso& impreso = impresos[0];
    EXPECT_EQ(impreso.numero, trabajo);
    EXPECT_EQ(impreso.tipo, "T");
    EXPECT_EQ(impreso.impresora, 4);
    EXPECT_EQ(impreso.usuario, "Ana");
    EXPECT_EQ(impreso.terminal, 2);
    EXPECT_EQ(impreso.textos, textos);
    EXPECT_LE(antes.addMSecs(-1), impreso.abierto);  // the file keeps milliseconds
    EXPECT_LE(impreso.abierto, impreso.cerrado);
    EXPECT_LE(impreso.cerrado, QDateTime::currentDateTime());
    // Closing leaves a ".trabajo" file of the same number in place of the ".abierto" one.
    EXPECT_EQ(archivosDelSpool(), (QStringList{QString("%1.trabajo").arg(trabajo, 10, 10, QChar('0')), "ultimo"}));

    // Adding to or closing a closed job, or closing one never opened, throws SpoolError and leaves
    // the one printed job as it was.
    EXPECT_FALSE(errorDe([&] { spooler.AgregarLinea(trabajo, "tarde"); }).isEmpty()) << "closed";
    EXPECT_FALSE(errorDe([&] { spooler.CerrarTrabajo(trabajo); }).isEmpty()) << "closed";
    EXPECT_FALSE(errorDe([&] { spooler.CerrarTrabajo(trabajo + 1); }).isEmpty()) << "never opened";
    EXPECT_EQ(trabajosImpresos().size(), 1);
}

TEST_F(Spooler, ADoubledApostropheIsStoredAsOne)
{
    CtlSpooler spooler(1);
    const qint32 trabajo = spooler.AbrirTrabajo("T", 4, "System");
    const struct {
        const char* agregado;
        const char* guardado;
    } casos[] = {{"d''Oro", "d'Oro"}, {"d'Oro", "d'Oro"}, {"''''", "''"}, {"'''", "''"}, {"Mesa ''5'' y ''6''", "Mesa '5' y '6'"}};
    for (const auto& caso : casos)
        spooler.AgregarLinea(trabajo, caso.agregado);
    spooler.CerrarTrabajo(trabajo);
    QStringList guardados;
    for (const auto& caso : casos)
        guardados << caso.guardado;
    ASSERT_EQ(trabajosImpresos().size(), 1);
    EXPECT_EQ(trabajosImpresos()[0].textos, guardados);
}

// Within the block the forgotten job takes 1, the closed one 2 and otro's 3. Destroying both
// instances removes the ".abierto" files of jobs they left open, with or without lines, while the
// closed job stays.
TEST_F(Spooler, AJobNeverClosedNeverAppearsAndItsInstanceLeavesNoFile)
{
    qint32 cerrado = 0;
    {
        CtlSpooler spooler(1);
        const qint32 olvidado = spooler.AbrirTrabajo("T", 4, "Ana");
        spooler.AgregarLinea(olvidado, "a medias");
        cerrado = spooler.AbrirTrabajo("R", 5, "JPEREZ");
        spooler.CerrarTrabajo(cerrado);
        CtlSpooler otro(1);
        otro.AbrirTrabajo("T", 4, "Ana");
    }
    ASSERT_EQ(trabajosImpresos().size(), 1);
    EXPECT_EQ(trabajosImpresos()[0].numero, cerrado);
    EXPECT_EQ(archivosDelSpool(), (QStringList{QString("%1.trabajo").arg(cerrado, 10, 10, QChar('0')), "ultimo"}));
}

TEST_F(Spooler, NumbersGrowPastEveryJobInTheFolderEvenOnceTheQueueRemovedThem)
{
    // Two instances for different terminals share the folder's counter, so their first jobs take 1
    // and 2.
    CtlSpooler uno(1);
    CtlSpooler dos(2);
    const qint32 primero = uno.AbrirTrabajo("T", 4, "Ana");
    const qint32 segundo = dos.AbrirTrabajo("T", 5, "Juan");
    EXPECT_EQ(primero, 1);
    EXPECT_EQ(segundo, 2);
    uno.CerrarTrabajo(primero);
    dos.CerrarTrabajo(segundo);
    QFile::remove(CtlSpooler::carpeta() + "/0000000001.trabajo");
    QFile::remove(CtlSpooler::carpeta() + "/0000000002.trabajo");
    // Removing printed files does not lower the counter, since "ultimo" still holds 2.
    EXPECT_EQ(uno.AbrirTrabajo("T", 4, "Ana"), 3) << "printed and removed, never taken again";

    // Jobs of other processes past the last number noted are passed over,
    // and so is a last number that cannot be read.
    escribir("0000000004.trabajo");
    escribir("0000000005.abierto");
    // "ultimo" holds 3, but the folder holds 4 and an open 5, so the next number is 6: one past
    // the greatest of both.
    EXPECT_EQ(dos.AbrirTrabajo("T", 5, "Juan"), 6);
    escribir("ultimo", "basura");
    // With "ultimo" unreadable the folder's greatest, the still open 6, decides, giving 7.
    EXPECT_EQ(dos.AbrirTrabajo("T", 5, "Juan"), 7);
    escribir("ultimo", "2147483647");
    escribir("0000000001.trabajo");
    // With "ultimo" at the qint32 maximum nothing lies past it; of the lowest numbers, 1 is
    // planted again and 2 was removed, so 2 is taken.
    EXPECT_EQ(uno.AbrirTrabajo("T", 4, "Ana"), 2) << "after the greatest number, the first free one";
}

TEST_F(Spooler, TwoProcessesNeverTakeTheSameNumber)
{
    // 150 jobs per process; a SpoolError ends tomar's loop early and leaves 0 in the numbers not
    // yet taken.
    constexpr int kTrabajos = 150;
    QDir().mkpath(CtlSpooler::carpeta());
    // Each takes numbers, closing every other job, the two at once; a
    // failure leaves 0 in place of the numbers not taken.
    auto tomar = [](qint16 terminal) {
        std::vector<qint32> numeros(kTrabajos, 0);
        CtlSpooler spooler(terminal);
        try {
            for (int i = 0; i < kTrabajos; ++i) {
                const qint32 numero = spooler.AbrirTrabajo("T", terminal, "Ana");
                spooler.AgregarLinea(numero, QString::number(terminal));
                if (i % 2 == 0)
                    spooler.CerrarTrabajo(numero);
                numeros[i] = numero;
            }
        } catch (const SpoolError&) {
        }
        return numeros;
    };
    // salida carries the child's numbers back to the parent; arranque holds the child back until
    // the parent writes one byte, so both processes take numbers at nearly the same time.
    int salida[2];
    int arranque[2];
    ASSERT_EQ(pipe(salida), 0);
    ASSERT_EQ(pipe(arranque), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(salida[0]);
        close(arranque[1]);
        char listo;
        if (read(arranque[0], &listo, 1) != 1)
            _exit(2);
        const std::vector<qint32> numeros = tomar(2);
        const ssize_t bytes = static_cast<ssize_t>(numeros.size() * sizeof(qint32));
        // _exit skips the forked copy's atexit handlers and static destructors, so only the
        // numbers leave the child.
        _exit(write(salida[1], numeros.data(), bytes) == bytes ? 0 : 3);
    }
    // The parent closes the ends it does not use, so its read sees end of file once the child's
    // write end closes.
    close(salida[1]);
    close(arranque[0]);
    EXPECT_EQ(write(arranque[1], "x", 1), 1);
    close(arranque[1]);
    const std::vector<qint32> propios = tomar(1);
    std::vector<qint32> ajenos(kTrabajos, 0);
    size_t leidos = 0;
    const size_t esperados = ajenos.size() * sizeof(qint32);
    // read may return fewer bytes than asked, so it repeats until all 600 bytes (150 four-byte
    // numbers) arrive, the pipe ends with 0, or fails with -1, which adds nothing.
    for (ssize_t n = 1; n > 0 && leidos < esperados; leidos += static_cast<size_t>(std::max<ssize_t>(n, 0)))
        n = read(salida[0], reinterpret_cast<char*>(ajenos.data()) + leidos, esperados - leidos);
    close(salida[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

    // Each process's numbers only grow, and none is the other's.
    auto crecen = [](const std::vector<qint32>& numeros) {
        // adjacent_find with greater_equal finds the first pair that does not strictly grow, so
        // end() means every number was greater than the one before.
        return std::adjacent_find(numeros.begin(), numeros.end(), std::greater_equal<qint32>()) == numeros.end();
    };
    EXPECT_TRUE(crecen(propios));
    EXPECT_TRUE(crecen(ajenos));
    std::set<qint32> todos(propios.begin(), propios.end());
    todos.insert(ajenos.begin(), ajenos.end());
    EXPECT_EQ(todos.count(0), 0u) << "every job opened and closed";
    // 300 distinct numbers: no number went to both processes.
    EXPECT_EQ(todos.size(), 2u * kTrabajos);
    // Every closed job holds its own process's text; the open ones are gone.
    const QList<TrabajoImpreso> impresos = trabajosImpresos();
    // Each process closed its even-indexed jobs, 75 each, 150 in all.
    EXPECT_EQ(impresos.size(), kTrabajos);
    const std::set<qint32> delHijo(ajenos.begin(), ajenos.end());
    for (const TrabajoImpreso& impreso : impresos) {
        // A job the child took belongs to terminal 2, any other to terminal 1, and its single line
        // is that terminal as text.
        const qint16 terminal = delHijo.count(impreso.numero) ? 2 : 1;
        EXPECT_EQ(impreso.terminal, terminal) << impreso.numero;
        EXPECT_EQ(impreso.textos, QStringList{QString::number(terminal)}) << impreso.numero;
    }
    // Each process's CtlSpooler was destroyed before it finished, and with it every job left open.
    EXPECT_TRUE(QDir(CtlSpooler::carpeta()).entryList({"*.abierto"}, QDir::Files).isEmpty());
}

TEST_F(Spooler, AFolderThatCannotBeWrittenFailsTheOpening)
{
    // A file where the folder should be, or above it.
    const QString archivo = environment_.path() + "/archivo";
    // An ordinary file at archivo, so it, or a path beneath it, cannot serve as the folder; the
    // error must name the folder.
    QFile(archivo).open(QIODevice::WriteOnly);
    for (const QString& carpeta : {archivo, archivo + "/spool"}) {
        SCOPED_TRACE(carpeta.toStdString());
        Settings::write("CarpetaSpool", carpeta);
        CtlSpooler spooler(1);
        EXPECT_TRUE(errorDe([&] { spooler.AbrirTrabajo("T", 4, "Ana"); }).contains(carpeta));
    }

    // A folder without the right to write in it (which the superuser has anyway).
    const QString soloLectura = environment_.path() + "/solo-lectura";
    QDir().mkpath(soloLectura);
    // Owner read and execute only; the check runs only for a user other than the superuser, and
    // write is given back afterwards.
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (geteuid() != 0) {
        Settings::write("CarpetaSpool", soloLectura);
        CtlSpooler spooler(1);
        EXPECT_TRUE(errorDe([&] { spooler.AbrirTrabajo("T", 4, "Ana"); }).contains(soloLectura));
    }
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Spooler, AJobThatCannotBeClosedStaysOpenAndTheFileInItsWayIsKept)
{
    CtlSpooler spooler(1);
    const qint32 trabajo = spooler.AbrirTrabajo("T", 4, "Ana");
    spooler.AgregarLinea(trabajo, "cuenta");
    // A file already at the job's closing name makes CerrarTrabajo fail without overwriting it.
    escribir("0000000001.trabajo", "ajeno");
    EXPECT_FALSE(errorDe([&] { spooler.CerrarTrabajo(trabajo); }).isEmpty());
    QFile ajeno(CtlSpooler::carpeta() + "/0000000001.trabajo");
    ASSERT_TRUE(ajeno.open(QIODevice::ReadOnly));
    EXPECT_EQ(ajeno.readAll(), "ajeno");

    ajeno.remove();
    // With that file gone, the job, still open, closes normally with its line.
    spooler.CerrarTrabajo(trabajo);
    ASSERT_EQ(trabajosImpresos().size(), 1);
    EXPECT_EQ(trabajosImpresos()[0].textos, QStringList{"cuenta"});
}

} // namespace

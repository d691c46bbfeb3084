#include <gtest/gtest.h>

#include "platform/ApagadoDePrueba.h"
#include "platform/FinEstacion.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

TEST(Apagado, EveryTestHasTheRecordingAdapter)
{
    EXPECT_NE(dynamic_cast<ApagadoDePrueba*>(&Apagado::actual()), nullptr);
}

TEST(Apagado, OnTheStationOnlyARestartEndsItToStartAnewAndAShutdownEndsIt)
{
    const struct {
        Apagado::Accion accion;
        bool deNuevo;
    } casos[] = {{Apagado::Accion::Reiniciar, true}, {Apagado::Accion::Apagar, false}};
    for (const auto& caso : casos) {
        TerminacionRegistrada fin;
        ApagadoEstacion().solicitar(caso.accion);
        EXPECT_TRUE(fin.terminada());
        EXPECT_EQ(fin.estado(), 0);
        EXPECT_EQ(fin.iniciarDeNuevo(), caso.deNuevo);
    }
}

namespace {

// The child run of the test below: it notes its start and, the first time,
// asks the real adapter for a restart with APAGADO as the parent gave it,
// then ends as main() does.
void arranqueHijo(const QString& carpeta)
{
    QFile inicios(carpeta + "/inicios");
    ASSERT_TRUE(inicios.open(QIODevice::Append | QIODevice::Text));
    inicios.write("inicio\n");
    const bool primero = inicios.size() == 7;
    inicios.close();
    if (!primero)
        return;
    Settings::write("APAGADO", qEnvironmentVariable("KALVO_PRUEBA_APAGADO_VALOR"));
    Apagado::reemplazar(nullptr);
    QTimer::singleShot(0, qApp, [] { Apagado::actual().solicitar(Apagado::Accion::Reiniciar); });
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });  // when nothing ended the station
    QCoreApplication::exec();
    IniciarEstacionDeNuevoSiSePidio();
}

int lineas(const QString& archivo)
{
    QFile texto(archivo);
    return texto.open(QIODevice::ReadOnly) ? static_cast<int>(texto.readAll().count('\n')) : 0;
}

} // namespace

// The real adapter in child runs of this test program: with APAGADO=ESTACION
// a restart ends the station, which then starts anew by itself; otherwise it
// asks the computer, here a stand-in "systemctl" first in PATH that only notes it.
TEST(Apagado, TheSettingChoosesTheStationOrTheComputerAndARestartedStationStartsAgain)
{
    const QString hijo = qEnvironmentVariable("KALVO_PRUEBA_APAGADO");
    if (!hijo.isEmpty()) {
        arranqueHijo(hijo);
        return;
    }
    const struct {
        const char* apagado;
        int inicios;
        int pedidosAlEquipo;
    } casos[] = {{" estacion ", 2, 0}, {"EQUIPO", 1, 1}, {"", 1, 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.apagado);
        QTemporaryDir carpeta;
        ASSERT_TRUE(QDir().mkpath(carpeta.path() + "/bin"));
        QFile systemctl(carpeta.path() + "/bin/systemctl");
        ASSERT_TRUE(systemctl.open(QIODevice::WriteOnly));
        systemctl.write("#!/bin/sh\necho \"$@\" >> \"$KALVO_PRUEBA_APAGADO/systemctl\"\n");
        systemctl.close();
        systemctl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("KALVO_PRUEBA_APAGADO", carpeta.path());
        entorno.insert("KALVO_PRUEBA_APAGADO_VALOR", caso.apagado);
        entorno.insert("PATH", carpeta.path() + "/bin:" + entorno.value("PATH"));
        // In the environment, so that the program started anew runs this test alone too.
        entorno.insert("GTEST_FILTER", "Apagado.TheSettingChoosesTheStationOrTheComputerAndARestartedStationStartsAgain");
        QProcess primero;
        primero.setProcessEnvironment(entorno);
        // To a file, which the program started anew writes to as well once this one has gone.
        primero.setProcessChannelMode(QProcess::MergedChannels);
        primero.setStandardOutputFile(carpeta.path() + "/salida");
        primero.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(primero.waitForFinished(60000));
        EXPECT_EQ(primero.exitCode(), 0);
        // The second start, or the stand-in's note, comes detached: wait for it a while.
        QDeadlineTimer plazo(30000);
        while (!plazo.hasExpired() && lineas(carpeta.path() + "/inicios") + lineas(carpeta.path() + "/systemctl")
                                           < caso.inicios + caso.pedidosAlEquipo)
            QThread::msleep(100);
        QThread::msleep(300);  // nothing more comes
        EXPECT_EQ(lineas(carpeta.path() + "/inicios"), caso.inicios);
        EXPECT_EQ(lineas(carpeta.path() + "/systemctl"), caso.pedidosAlEquipo);
        if (caso.pedidosAlEquipo > 0) {
            QFile pedido(carpeta.path() + "/systemctl");
            ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
            EXPECT_EQ(pedido.readAll(), "reboot\n");
        }
    }
}

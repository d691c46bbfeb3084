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

#include <cstring>

TEST(Apagado, EveryTestHasTheRecordingAdapter)
{
    EXPECT_NE(dynamic_cast<ApagadoDePrueba*>(&Apagado::actual()), nullptr);
}

TEST(Apagado, OnTheStationOnlyARestartAsksToBeStartedAgainAndAShutdownEndsIt)
{
    const struct {
        Apagado::Accion accion;
        int estado;
    } casos[] = {{Apagado::Accion::Reiniciar, kEstadoReiniciar}, {Apagado::Accion::Apagar, 0}};
    for (const auto& caso : casos) {
        TerminacionRegistrada fin;
        ApagadoEstacion().solicitar(caso.accion);
        EXPECT_TRUE(fin.terminada());
        EXPECT_EQ(fin.estado(), caso.estado);
    }
    EXPECT_NE(kEstadoReiniciar, 0);
    EXPECT_NE(kEstadoReiniciar, 1) << "a failed start must not read as a restart";
}

namespace {

// The child run of the test below: it notes its start, asks the real adapter
// for a restart with APAGADO as the parent gave it, and notes the status its
// event loop ended with, the one main() returns.
void arranqueHijo(const QString& carpeta)
{
    QFile inicios(carpeta + "/inicios");
    ASSERT_TRUE(inicios.open(QIODevice::Append | QIODevice::Text));
    inicios.write("inicio\n");
    inicios.close();
    Settings::write("APAGADO", qEnvironmentVariable("KALVO_PRUEBA_APAGADO_VALOR"));
    Apagado::reemplazar(nullptr);
    QTimer::singleShot(0, qApp, [] { Apagado::actual().solicitar(Apagado::Accion::Reiniciar); });
    QTimer::singleShot(1000, qApp, [] { QCoreApplication::exit(1); });  // when nothing ended the station
    const int estado = QCoreApplication::exec();
    QFile fin(carpeta + "/estado");
    ASSERT_TRUE(fin.open(QIODevice::WriteOnly));
    fin.write(QByteArray::number(estado));
}

QByteArray contenido(const QString& archivo)
{
    QFile texto(archivo);
    return texto.open(QIODevice::ReadOnly) ? texto.readAll() : QByteArray();
}

} // namespace

// The real adapter in a child run of this test program: with APAGADO=ESTACION
// a restart ends the station with the restart status and starts nothing
// itself (scripts/run starts it again); otherwise it asks the computer, here
// a stand-in "systemctl" first in PATH that only notes it.
TEST(Apagado, TheSettingChoosesTheStationOrTheComputer)
{
    const QString hijo = qEnvironmentVariable("KALVO_PRUEBA_APAGADO");
    if (!hijo.isEmpty()) {
        arranqueHijo(hijo);
        return;
    }
    const struct {
        const char* apagado;
        int estado;
        const char* pedidoAlEquipo;
    } casos[] = {{" estacion ", kEstadoReiniciar, ""}, {"EQUIPO", 1, "reboot\n"}, {"", 1, "reboot\n"}};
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
        entorno.insert("GTEST_FILTER", "Apagado.TheSettingChoosesTheStationOrTheComputer");
        QProcess hijo;
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::ForwardedChannels);
        hijo.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(hijo.waitForFinished(60000));
        EXPECT_EQ(hijo.exitCode(), 0);
        EXPECT_EQ(contenido(carpeta.path() + "/estado"), QByteArray::number(caso.estado));
        // The stand-in is started detached: wait for its note a while.
        QDeadlineTimer plazo(30000);
        const qsizetype esperado = static_cast<qsizetype>(std::strlen(caso.pedidoAlEquipo));
        while (!plazo.hasExpired() && contenido(carpeta.path() + "/systemctl").size() < esperado)
            QThread::msleep(100);
        QThread::msleep(300);  // nothing more comes
        EXPECT_EQ(contenido(carpeta.path() + "/inicios"), "inicio\n") << "the station never starts itself again";
        EXPECT_EQ(contenido(carpeta.path() + "/systemctl"), caso.pedidoAlEquipo);
    }
}

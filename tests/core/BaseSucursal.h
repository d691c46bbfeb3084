#pragma once

// A fresh demo branch database for each test and the station connected to
// it; the day's log is read back with DailyLog.h.

#include <gtest/gtest.h>

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/frmMsg.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "engine/sqlite/BranchDatabase.h"
#include "DailyLog.h"
#include "EstadoGlobal.h"
#include "Mensajes.h"
#include "ModalAnswer.h"
#include "TempEnvironment.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>

class BaseSucursal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReiniciarEstadoGlobal();
        Settings::write("Servidor", "localhost");
        kalvo.MsServidor = "localhost";
        sqlite_engine::createDemoDatabase(ConfiguracionConexion().sqliteFile);
        ASSERT_TRUE(ConectarBaseDatos());
    }

    void TearDown() override
    {
        EXPECT_EQ(pendingModalAnswers(), 0);
        ReiniciarEstadoGlobal();
    }

    static void nuevaBaseDemo(const QString& archivo) { sqlite_engine::createDemoDatabase(archivo); }

    // The demo branch again, made anew by `crear`, the station connected to it.
    static void nuevaSucursal(const std::function<void(const QString&)>& crear = nuevaBaseDemo)
    {
        MoConexion().close();
        const QString archivo = ConfiguracionConexion().sqliteFile;
        for (const char* sufijo : {"", "-wal", "-shm"})
            QFile::remove(archivo + sufijo);
        crear(archivo);
        ASSERT_TRUE(ConectarBaseDatos());
    }

    // Runs `action`, answering every message box and station message it shows
    // with "Aceptar" and closing any other modal dialog (unless `otrosDialogos`
    // is false: then they are the action's to answer); gives back the texts
    // of the messages and the names of the closed dialogs, in order.
    static QStringList mensajesDurante(const std::function<void()>& action, bool otrosDialogos = true)
    {
        QStringList texts;
        ModalsHandledByTest handledHere;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&texts, otrosDialogos] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                pressButton(box, "Aceptar");
            } else if (auto* mensaje = qobject_cast<frmMsg*>(modal)) {
                texts << mensaje->MsTexto;
                pressButton(mensaje, "Aceptar");
            } else if (otrosDialogos) {
                texts << modal->objectName();
                modal->close();
            }
        });
        watcher.start();
        action();
        return texts;
    }

    // An employee signed in as `usuario` whose one work group (its key plus
    // 10) gives exactly these permissions.
    static void empleadoCon(qint16 empleado, const QString& usuario, const QList<int>& permisos)
    {
        const QString grupo = NumeroSQL(empleado + 10);
        MoConexion().execute("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (" + NumeroSQL(empleado) + ", "
                             + TextoSQL(usuario) + ")");
        MoConexion().execute("INSERT INTO Grupo_Trabajo VALUES (" + grupo + ", " + TextoSQL("G" + grupo) + ")");
        MoConexion().execute("INSERT INTO EmpleadosXGrupo VALUES (" + NumeroSQL(empleado) + ", " + grupo + ")");
        for (int permiso : permisos)
            MoConexion().execute("INSERT INTO PermisosXGrupo_Trabajo VALUES (" + grupo + ", " + NumeroSQL(permiso)
                                 + ")");
    }

    TempEnvironment environment_;
};

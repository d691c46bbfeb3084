#pragma once

// A fresh demo branch database for each test, the station connected to it,
// and the day's log file read back line by line.

#include <gtest/gtest.h>

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/sqlite/BranchDatabase.h"
#include "EstadoGlobal.h"
#include "Mensajes.h"
#include "ModalAnswer.h"
#include "TempEnvironment.h"

#include <QDate>
#include <QFile>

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

    // The demo branch again, as it was created, the station connected to it.
    static void nuevaSucursal()
    {
        MoConexion().close();
        const QString archivo = ConfiguracionConexion().sqliteFile;
        for (const char* sufijo : {"", "-wal", "-shm"})
            QFile::remove(archivo + sufijo);
        sqlite_engine::createDemoDatabase(archivo);
        ASSERT_TRUE(ConectarBaseDatos());
    }

    static QString archivoBitacora(const QString& prefijo = "KalvoVidUru")
    {
        return Paths::fromRoot("\\tesqa\\" + prefijo + QDate::currentDate().toString("ddMMyyyy") + ".log");
    }

    // The texts of the day's log lines, without their date and time.
    static QStringList bitacora(const QString& prefijo = "KalvoVidUru")
    {
        QFile file(archivoBitacora(prefijo));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString& line : Ansi::toUnicode(file.readAll()).split("\r\n", Qt::SkipEmptyParts))
            lines << line.mid(20);  // "dd/MM/yyyy HH:mm:ss "
        return lines;
    }

    TempEnvironment environment_;
};

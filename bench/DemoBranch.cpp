#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/sqlite/BranchDatabase.h"

#include <QTemporaryDir>

#include <cstdlib>

const QString& demoBranchFile()
{
    static QTemporaryDir folder;
    static const QString file = [] {
        qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (folder.path() + "/data").toUtf8());
        qputenv("KALVO_RAIZ", (folder.path() + "/root").toUtf8());
        kalvo.MsServidor = "localhost";
        const QString path = ConfiguracionConexion().sqliteFile;
        sqlite_engine::createDemoDatabase(path);
        if (!ConectarBaseDatos())
            std::abort();
        return path;
    }();
    return file;
}

void conectarA(const QString& archivo)
{
    db::ConnectionSettings ajustes = ConfiguracionConexion();
    ajustes.sqliteFile = archivo;
    if (!AbrirConexion(ajustes))
        std::abort();
}

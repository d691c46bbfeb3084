/*
 * Builds the demo branch once inside a temporary folder and offers the helpers every benchmark
 * shares. demoBranchFile must run first: it points the configuration, data and root variables into
 * the folder, creates the database and connects to it, and demoBranchWith puts its copies beside
 * that file. conectarA swaps only the file in the current connection settings. sentenciasPorClase
 * hooks the SQLite trace around one action to count the statements it runs, and sentencias adds
 * those counts up. comandaEnPantalla and dejarComanda open and close an order screen on a given
 * file, always under the one offscreen QApplication.
 */
#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "platform/CtlSpooler.h"
#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>

#include <cstdlib>

const QString& demoBranchFile()
{
    // Static, so the folder lasts as long as the program; QTemporaryDir deletes it when it is
    // destroyed at exit.
    static QTemporaryDir folder;
    static const QString file = [] {
        // The variables are set before ConfiguracionConexion is called, so any path it builds from
        // them falls inside the temporary folder.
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

QString demoBranchWith(const QString& nombre, const QString& script)
{
    // Calling demoBranchFile here guarantees the folder exists before the copy is made in it.
    const QString ruta = QFileInfo(demoBranchFile()).absolutePath() + "/" + nombre;
    sqlite_engine::createDemoDatabase(ruta);
    sqlite_engine::SqliteConnection conexion;
    conexion.openFile(ruta, false);
    // As one transaction the script commits once rather than once per INSERT; this matters for
    // scripts of hundreds of rows.
    conexion.executeScript("BEGIN;" + script + "COMMIT;");
    return ruta;
}

QString lineasConImpuesto(int folio, int lineas, int cuenta)
{
    QString script;
    for (int linea = 0; linea < lineas; ++linea) {
        const int producto = linea % 40 + 1;
        script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                          "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (%1, %2, 1, %6, %3, 'Platillo %3', %4);"
                          "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
                          "VALUES (%1, %5);")
                      .arg(folio * 1000 + (cuenta - 1) * 100 + linea)
                      .arg(folio)
                      .arg(producto)
                      .arg(100 + producto)
                      .arg((100 + producto) * 0.16)
                      .arg(cuenta);
    }
    return script;
}

void conectarA(const QString& archivo)
{
    db::ConnectionSettings ajustes = ConfiguracionConexion();
    ajustes.sqliteFile = archivo;
    AbrirConexion(ajustes);
}

QApplication& aplicacion()
{
    // QApplication keeps argc and argv by reference, so they must outlive it; hence static.
    static int argc = 1;
    static char nombre[] = "kalvo_bench";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        // The platform is chosen when QApplication is built, so the variable has to be set before
        // it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* nueva = new QApplication(argc, argv);
        // The offscreen platform warns at every raise of a window.
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
            // Only critical and fatal messages reach stderr.
            if (tipo != QtWarningMsg && tipo != QtInfoMsg && tipo != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(texto));
        });
        return nueva;
    }();
    return *app;
}

QMap<QString, int> sentenciasPorClase(const std::function<void()>& accion)
{
    QMap<QString, int> clases;
    // A reference dynamic_cast throws std::bad_cast if the current connection is not SQLite.
    sqlite3* handle = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle();
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* contador, void*, void* texto) {
            const QString sentencia = QString::fromUtf8(static_cast<const char*>(texto)).trimmed();
            // The trace passes the statement text as its last argument. For "  select * from
            // Comanda" the key is "SELECT".
            ++(*static_cast<QMap<QString, int>*>(contador))[sentencia.section(' ', 0, 0).toUpper()];
            return 0;
        },
        &clases);
    accion();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return clases;
}

int sentencias(const std::function<void()>& accion)
{
    int cuenta = 0;
    // Iterating a QMap yields its values, the counts per kind.
    for (const int veces : sentenciasPorClase(accion))
        cuenta += veces;
    return cuenta;
}

frmComanda& comandaEnPantalla(const QString& archivo, int folio)
{
    aplicacion();
    conectarA(archivo);
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    // A width of 0 means the screen was never configured, so this runs once per program.
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(folio);
    pantalla.Control(1);
    pantalla.DatosEmpleado();
    pantalla.MostrarProductosComandaActual();
    return pantalla;
}

void dejarComanda()
{
    forms::unload<frmComanda>();
    // Objects passed to deleteLater are destroyed only when DeferredDelete events are delivered;
    // without a running event loop this delivers them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conectarA(demoBranchFile());
}

void quitarTrabajosDelSpool()
{
    // Only files ending in .trabajo are removed; everything else in the spool folder stays.
    for (const QString& trabajo : QDir(CtlSpooler::carpeta()).entryList({"*.trabajo"}, QDir::Files))
        QFile::remove(CtlSpooler::carpeta() + "/" + trabajo);
}

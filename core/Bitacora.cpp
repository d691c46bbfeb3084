#include "core/Bitacora.h"

#include "core/Avisos.h"
#include "core/Variante.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString& prefijo()
{
    static QString value;
    return value;
}

bool& activa()
{
    static bool value = false;
    return value;
}

// "\tesqa\" and a prefix that begins with its own separator meet in one separator.
QString rutaDelDia(const QDate& hoy)
{
    QString nombre = prefijo();
    while (nombre.startsWith('\\') || nombre.startsWith('/'))
        nombre.remove(0, 1);
    return Paths::fromRoot("\\tesqa\\" + nombre + hoy.toString(QStringLiteral("ddMMyyyy")) + ".log");
}

// The clock as the log reads it: the date and the line's time stamp, worked
// out once per second.
struct Segundo {
    qint64 epoch = -1;
    QDate fecha;
    QByteArray sello;  // "dd/MM/yyyy HH:mm:ss "
};

const Segundo& segundoActual()
{
    static Segundo actual;
    const qint64 ahora = std::time(nullptr);
    if (ahora != actual.epoch) {
        const QDateTime momento = QDateTime::fromSecsSinceEpoch(ahora);
        actual = {ahora, momento.date(), Ansi::fromUnicode(TextoFechaHora(momento) + ' ')};
    }
    return actual;
}

// The day's file stays open between lines (each line is flushed, so none is
// lost in a crash) until the day, the prefix or the root folder changes.
struct Diario {
    QDate fecha;
    QString prefijo;
    QString raiz;
    QFile archivo;
};

Diario& diario()
{
    static Diario abierto;
    return abierto;
}

// Files and folders of the log are readable by their owner only.
constexpr QFileDevice::Permissions kSoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool abrirDiario(Diario& actual, const QString& ruta)
{
    actual.archivo.close();
    const int descriptor = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    if (!actual.archivo.open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool crearCarpetaPrivada(const QString& carpeta)
{
    if (QFileInfo(carpeta).isDir())
        return true;
    const QString padre = QFileInfo(carpeta).absolutePath();
    if (padre != carpeta && !crearCarpetaPrivada(padre))
        return false;
    return QDir().mkdir(carpeta, kSoloDueno);
}

void revisarCarpeta()
{
    if (QFileInfo(Paths::fromRoot("\\tesqa\\log")).isDir())
        return;
    if (!CrearDirectorio("\\tesqa\\log"))
        MostrarAviso("Error en bitacora al crear el directorio \\tesqa\\log !", QMessageBox::Critical);
}

// A drive ("C:") names no folder of its own here: paths lie below the root folder.
QString carpetaLocal(const QString& windowsPath)
{
    QString path = windowsPath;
    if (path.size() >= 2 && path[1] == ':')
        path.remove(0, 2);
    return Paths::fromRoot(path);
}

bool esSeparador(QChar c)
{
    return c == '\\' || c == '/';
}

} // namespace

void EscribirBitacora(const QString& text)
{
    // A log line never fails its caller: whatever goes wrong here stays here.
    try {
        if (prefijo().isEmpty())
            prefijo() = "/KalvoVidUru";
        const Segundo& ahora = segundoActual();
        const QString raiz = Paths::rootFolder();
        Diario& actual = diario();
        if (!actual.archivo.isOpen() || actual.fecha != ahora.fecha || actual.prefijo != prefijo() || actual.raiz != raiz) {
            revisarCarpeta();
            if (!abrirDiario(actual, rutaDelDia(ahora.fecha)))
                return;
            actual.fecha = ahora.fecha;
            actual.prefijo = prefijo();
            actual.raiz = raiz;
        }
        actual.archivo.write(ahora.sello + Ansi::fromUnicode(text) + "\r\n");
        actual.archivo.flush();
    } catch (...) {
    }
}

void EscribirErroresADO(const QList<db::ProviderError>& errors)
{
    for (const db::ProviderError& error : errors)
        EscribirBitacora(QString::number(error.nativeError) + error.description + error.sqlState);
}

void PrefijoBitacora(const QString& prefix)
{
    prefijo() = prefix;
}

void ActivarBitacora(bool on)
{
    activa() = on;
}

bool CrearDirectorio(const QString& path)
{
    if (path.isEmpty())
        return false;
    qsizetype inicio = 0;
    if (path.contains(':'))
        inicio = 3;
    else if (path.startsWith("\\\\"))
        inicio = 2;
    for (qsizetype i = inicio; i <= path.size(); ++i) {
        if (i < path.size() && !esSeparador(path[i]))
            continue;
        if (!crearCarpetaPrivada(carpetaLocal(path.left(i))))
            return false;
    }
    return QFileInfo(carpetaLocal(path)).isDir();
}

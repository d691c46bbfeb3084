#include "core/Bitacora.h"

#include "core/Avisos.h"
#include "core/Variante.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        revisarCarpeta();
        const QDateTime ahora = QDateTime::currentDateTime();
        QFile file(rutaDelDia(ahora.date()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        file.write(Ansi::fromUnicode(TextoFechaHora(ahora) + ' ' + text + "\r\n"));
        file.close();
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
        const QString carpeta = carpetaLocal(path.left(i));
        if (!QFileInfo(carpeta).isDir() && !QDir().mkpath(carpeta))
            return false;
    }
    return QFileInfo(carpetaLocal(path)).isDir();
}

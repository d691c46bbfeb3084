/*
 * Reads and creates the branch key file. leer returns either the key or a reason, never both.
 * getLlave and Problema each read the file afresh, so a file copied in while the program runs is
 * seen at the next call. crearLlave writes a new key only where neither a file nor a link exists.
 */
#include "platform/clsLlaves.h"

#include "platform/Ansi.h"
#include "platform/PrivateFiles.h"
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kKeyLength = 32;

struct Lectura {
    QString llave;
    QString problema;
};

Lectura leer(const QString& path)
{
    const QString copiar = QStringLiteral("; cópielo de otra terminal de la sucursal");
    const QFileInfo info(path);
    // A broken symbolic link is not reported as missing. exists() follows the link, so the link
    // check sends it on to the unreadable message below.
    if (!info.exists() && !info.isSymLink())
        return {{}, "No existe el archivo de llave " + path + copiar + QStringLiteral(" o créelo con kalvo-db init")};
    // Permissions are checked before reading, so a key open to others is never returned.
    if (info.isFile() && PrivateFiles::othersCanAccess(path))
        return {{}, "Otros usuarios pueden leer el archivo de llave " + path
                        + QStringLiteral("; déjelo solo para su dueño con: chmod 600 ") + path};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, "No se puede leer el archivo de llave " + path + copiar};
    QByteArray bytes = file.readAll();
    // Any run of trailing CR and LF is removed, so a key saved with Windows line ends reads the
    // same.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return {{}, QStringLiteral("El archivo de llave ") + path + QStringLiteral(" está vacío") + copiar};
    return {Ansi::toUnicode(bytes), {}};
}

} // namespace

QString clsLlaves::archivoLlave()
{
    return Settings::read(QStringLiteral("ArchivoLlave"),
                          QFileInfo(Settings::filePath()).absolutePath() + QStringLiteral("/llave"));
}

QString clsLlaves::getLlave() const
{
    return leer(archivoLlave()).llave;
}

QString clsLlaves::Problema() const
{
    return leer(archivoLlave()).problema;
}

bool clsLlaves::crearLlave(QString& problema)
{
    const QString path = archivoLlave();
    const QFileInfo info(path);
    // An existing file is only read; the result is true exactly when it holds a usable key.
    if (info.exists() || info.isSymLink()) {
        problema = leer(path).problema;
        return problema.isEmpty();
    }
    const QString folder = info.absolutePath();
    if (!PrivateFiles::makeFolder(folder)) {
        problema = "No se puede crear la carpeta " + folder + " del archivo de llave";
        return false;
    }
    QByteArray key;
    for (int i = 0; i < kKeyLength; ++i)
        key.append(kSymbols[QRandomGenerator::system()->bounded(int(sizeof kSymbols - 1))]);
    // NewOnly: a file that appears meanwhile is not replaced either.
    QFile file(path);
    // Owner-only permissions are set at creation, so the file does not start out open to others.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        problema = "No se puede crear el archivo de llave " + path + ": " + file.errorString();
        return false;
    }
    // The key and its line end must be written whole, 33 bytes; otherwise the partial file is
    // removed so the next attempt starts over.
    if (file.write(key + '\n') != key.size() + 1 || !file.flush()) {
        problema = "No se puede escribir el archivo de llave " + path + ": " + file.errorString();
        file.remove();
        return false;
    }
    problema.clear();
    return true;
}

#include "platform/clsLlaves.h"

#include "platform/Ansi.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kKeyLength = 32;

} // namespace

QString clsLlaves::archivoLlave()
{
    return Settings::read(QStringLiteral("ArchivoLlave"),
                          QFileInfo(Settings::filePath()).absolutePath() + QStringLiteral("/llave"));
}

QString clsLlaves::getLlave() const
{
    QFile file(archivoLlave());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return Ansi::toUnicode(bytes);
}

bool clsLlaves::crearLlave()
{
    if (clsLlaves().LlaveDisponible())
        return true;
    const QString path = archivoLlave();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    QByteArray key;
    for (int i = 0; i < kKeyLength; ++i)
        key.append(kSymbols[QRandomGenerator::system()->bounded(int(sizeof kSymbols - 1))]);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (file.write(key + '\n') != key.size() + 1 || !file.flush()) {
        file.remove();
        return false;
    }
    return true;
}

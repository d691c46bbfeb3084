#include "platform/Paths.h"

#include "platform/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace Paths {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kalvo";
}

QString rootFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("KALVO_RAIZ");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    const QString fromSettings = Settings::read("RAIZ");
    if (!fromSettings.isEmpty())
        return QDir::cleanPath(fromSettings);
    return dataFolder() + "/raiz";
}

QString fromRoot(const QString& windowsPath)
{
    QString relative = windowsPath;
    relative.replace('\\', '/');
    QStringList kept;
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
        if (part == "." || part == "..")
            continue;
        kept << part;
    }
    QString result = rootFolder();
    if (!kept.isEmpty())
        result += '/' + kept.join('/');
    return result;
}

} // namespace Paths

/*
 * Resolves the root folder from the environment variable, then from the settings, then from a
 * default under the data folder. The environment and settings results are each cached to avoid
 * rework. fromRoot maps drive-rooted Windows paths below that folder.
 */
#include "platform/Paths.h"

#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Paths {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kalvo";
}

QString rootFolder()
{
    const QByteArray fromEnvironment = qgetenv("KALVO_RAIZ");
    if (!fromEnvironment.isEmpty()) {
        // Kept across calls, so the path is cleaned again only when the variable's value changes.
        static QByteArray lastValue;
        static QString lastFolder;
        if (fromEnvironment != lastValue) {
            lastFolder = QDir::cleanPath(QFile::decodeName(fromEnvironment));
            lastValue = fromEnvironment;
        }
        return lastFolder;
    }
    // The settings file is read again only when it has changed.
    struct Read {
        QString file;
        QDateTime modified;
        qint64 size = -1;
        QString folder;
    };
    static Read last;
    const QFileInfo settings(Settings::filePath());
    // A missing settings file is recorded as a null time and size -1, so its later appearance
    // triggers a re-read.
    const QDateTime modified = settings.exists() ? settings.lastModified() : QDateTime();
    const qint64 size = settings.exists() ? settings.size() : -1;
    // An empty cache also forces a read, so the first call always consults the settings.
    if (last.folder.isEmpty() || last.file != settings.filePath() || last.modified != modified || last.size != size) {
        const QString fromSettings = Settings::read("RAIZ");
        last = {settings.filePath(), modified, size,
                fromSettings.isEmpty() ? dataFolder() + "/raiz" : QDir::cleanPath(fromSettings)};
    }
    return last.folder;
}

QString fromRoot(const QString& windowsPath)
{
    QString relative = windowsPath;
    relative.replace('\\', '/');
    QStringList kept;
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
        // "." and ".." are dropped, not resolved: "\a\..\b" maps to root + "/a/b".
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

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace PrivateFiles {

// Walks upward collecting folders until it reaches one that exists, then creates them top-down.
bool makeFolder(const QString& path)
{
    QStringList missing;
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo(folder).isDir()) {
        // Something that is not a folder in the way fails the whole call.
        if (QFileInfo::exists(folder))
            return false;
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        // Reaching the filesystem root without finding a folder fails.
        if (parent == folder)
            return false;
        folder = parent;
    }
    for (const QString& level : missing)
        if (!QDir().mkdir(level, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
    return true;
}

bool othersCanAccess(const QString& path)
{
    // Execute bits are not counted, only read and write for group and others.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther;
    return QFileInfo(path).permissions() & others;
}

} // namespace PrivateFiles

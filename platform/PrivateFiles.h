#pragma once

#include <QString>

// Files and folders that only their owner may read: the branch key, the
// database, the settings.
namespace PrivateFiles {

// Creates every missing folder of `path`, each readable by its owner only;
// folders that exist keep their permissions. True when `path` is a folder then.
bool makeFolder(const QString& path);

// Whether users other than the file's owner may read or write it.
bool othersCanAccess(const QString& path);

} // namespace PrivateFiles

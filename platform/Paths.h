#pragma once

#include <QString>

// Where the station's files live on this machine.
namespace Paths {

// The folder that stands for the root of the Windows drive: paths such as
// "\tesqa\Kalvo14122026.log" lie below it. Environment variable KALVO_RAIZ,
// else setting RAIZ, else "kalvo/raiz" in the user's data folder. The
// settings file is read again only when it has changed.
QString rootFolder();

// A Windows-style path from the root of the drive ("\tesqa\log"), as a local path.
// Both separators are accepted; ".." components are dropped, so the result
// always stays inside the root folder.
QString fromRoot(const QString& windowsPath);

// The user's data folder for the station ($XDG_DATA_HOME/kalvo).
QString dataFolder();

} // namespace Paths

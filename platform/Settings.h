#pragma once

#include <QString>

// The station's per-user settings (application KALVO, section Configuracion),
// kept as an INI file in the user's config folder. Every value is a text;
// names are compared without regard to case. The file is readable by its
// owner only, since it holds the database password.
namespace Settings {

QString read(const QString& name, const QString& defaultValue = {});
// False when the file could not be saved.
bool write(const QString& name, const QString& value);
bool contains(const QString& name);

// The INI file in use: $XDG_CONFIG_HOME/kalvo/kalvo.ini.
QString filePath();

} // namespace Settings

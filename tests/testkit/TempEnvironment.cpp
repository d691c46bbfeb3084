/*
 * Makes the config, data and root folders inside the temporary folder and points XDG_CONFIG_HOME,
 * XDG_DATA_HOME and KALVO_RAIZ at them; the destructor restores or unsets each variable.
 */
#include "TempEnvironment.h"

#include <QDir>

TempEnvironment::TempEnvironment()
{
    QDir().mkpath(configFolder());
    QDir().mkpath(dataFolder());
    QDir().mkpath(rootFolder());
    set("XDG_CONFIG_HOME", configFolder());
    set("XDG_DATA_HOME", dataFolder());
    set("KALVO_RAIZ", rootFolder());
}

TempEnvironment::~TempEnvironment()
{
    for (const auto& [name, previous] : saved_) {
        if (previous.first)
            qputenv(name.constData(), previous.second);
        else
            qunsetenv(name.constData());
    }
}

void TempEnvironment::set(const char* name, const QString& value)
{
    // Only the value from before the first set is saved, so a name set twice is still restored to
    // its original value, or unset if it was unset.
    if (!saved_.count(name))
        saved_[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    qputenv(name, value.toUtf8());
}

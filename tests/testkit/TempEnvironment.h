#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// Points the user's config, data and root folders at a fresh temporary folder
// for its lifetime, and restores the previous values afterwards.
class TempEnvironment {
public:
    TempEnvironment();
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    QString path() const { return dir_.path(); }
    QString configFolder() const { return dir_.path() + "/config"; }
    QString dataFolder() const { return dir_.path() + "/data"; }
    QString rootFolder() const { return dir_.path() + "/root"; }

private:
    void set(const char* name, const QString& value);

    QTemporaryDir dir_;
    std::map<QByteArray, std::pair<bool, QByteArray>> saved_;
};

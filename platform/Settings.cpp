#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTextStream>

#include <utility>
#include <vector>

namespace {

const QString kSection = QStringLiteral("Configuracion");

using Entries = std::vector<std::pair<QString, QString>>;

// Reads the entries of the station's section, in file order.
Entries load()
{
    Entries entries;
    QFile file(Settings::filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            inSection = line.mid(1, line.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inSection && equals > 0)
            entries.emplace_back(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entries;
}

void save(const Entries& entries)
{
    const QString path = Settings::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << '[' << kSection << "]\n";
    for (const auto& [name, value] : entries)
        out << name << '=' << value << '\n';
    out.flush();
    file.commit();
}

Entries::iterator find(Entries& entries, const QString& name)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it;
    return entries.end();
}

} // namespace

namespace Settings {

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kalvo/kalvo.ini";
}

QString read(const QString& name, const QString& defaultValue)
{
    Entries entries = load();
    const auto it = find(entries, name);
    return it == entries.end() ? defaultValue : it->second;
}

bool contains(const QString& name)
{
    Entries entries = load();
    return find(entries, name) != entries.end();
}

void write(const QString& name, const QString& value)
{
    Entries entries = load();
    QString single = value;
    single.replace('\n', ' ').replace('\r', ' ');
    const auto it = find(entries, name);
    if (it == entries.end())
        entries.emplace_back(name, single);
    else
        it->second = single;
    save(entries);
}

} // namespace Settings

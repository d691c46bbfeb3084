#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTextStream>

#include <optional>

namespace {

const QString kSection = QStringLiteral("Configuracion");

// The file's lines as they stand; other programs' sections and the comments
// of support staff are kept when a value is written.
QStringList load()
{
    QStringList lines;
    QFile file(Settings::filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

void save(const QStringList& lines)
{
    const QString path = Settings::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    file.commit();
}

// The section a line opens, if it is a section header.
std::optional<QString> sectionOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

struct Entry {
    QString name;
    QString value;
};

std::optional<Entry> entryOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return std::nullopt;
    return Entry{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

// Where a name stands in the station's section: the line of its entry, if
// any, and the line after the section's last entry (where a new one goes).
struct Place {
    std::optional<qsizetype> entry;
    std::optional<qsizetype> end;
};

Place find(const QStringList& lines, const QString& name)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto section = sectionOf(lines[i])) {
            inSection = section->compare(kSection, Qt::CaseInsensitive) == 0;
            if (inSection)
                place.end = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(lines[i]);
        if (!entry)
            continue;
        place.end = i + 1;
        if (!place.entry && entry->name.compare(name, Qt::CaseInsensitive) == 0)
            place.entry = i;
    }
    return place;
}

} // namespace

namespace Settings {

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kalvo/kalvo.ini";
}

QString read(const QString& name, const QString& defaultValue)
{
    const QStringList lines = load();
    const Place place = find(lines, name);
    return place.entry ? entryOf(lines[*place.entry])->value : defaultValue;
}

bool contains(const QString& name)
{
    return find(load(), name).entry.has_value();
}

void write(const QString& name, const QString& value)
{
    QStringList lines = load();
    QString single = value;
    single.replace('\n', ' ').replace('\r', ' ');
    const Place place = find(lines, name);
    if (place.entry) {
        lines[*place.entry] = entryOf(lines[*place.entry])->name + '=' + single;
    } else if (place.end) {
        lines.insert(*place.end, name + '=' + single);
    } else {
        lines << '[' + kSection + ']' << name + '=' + single;
    }
    save(lines);
}

} // namespace Settings

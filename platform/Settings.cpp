#include "platform/Settings.h"

#include "platform/Ansi.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>

namespace {

const QString kSection = QStringLiteral("Configuracion");

// The file as it stands, byte for byte: writing a value changes that value's
// bytes alone, so other programs' sections, the comments of support staff,
// the line ends and the text's encoding stay as they were.
class Archivo {
public:
    Archivo()
    {
        QFile file(Settings::filePath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        // A file that is not UTF-8 was saved by a Windows editor: Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(bytes);
        utf8_ = !utf8.hasError();
        for (qsizetype start = 0; start < bytes.size();) {
            const qsizetype newline = bytes.indexOf('\n', start);
            const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
            lines_ << bytes.mid(start, end - start);
            start = end;
        }
        if (!lines_.isEmpty() && lines_.first().endsWith("\r\n"))
            lineEnd_ = "\r\n";
    }

    qsizetype size() const { return lines_.size(); }

    // A line's text, without its line end (nor a byte-order mark).
    QString text(qsizetype i) const
    {
        QByteArray bytes = lines_[i];
        bytes.chop(ending(bytes).size());
        QString text = utf8_ ? QString::fromUtf8(bytes) : Ansi::toUnicode(bytes);
        if (i == 0 && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }

    // Gives line i the value after its "=" (and the blanks after it).
    void setValue(qsizetype i, const QString& value)
    {
        QByteArray& line = lines_[i];
        const QByteArray end = ending(line);
        qsizetype start = line.indexOf('=') + 1;
        while (start < line.size() - end.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        line = line.left(start) + encode(value) + end;
    }

    void insert(qsizetype i, const QString& text)
    {
        if (i > 0 && ending(lines_[i - 1]).isEmpty())
            lines_[i - 1] += lineEnd_;
        lines_.insert(i, encode(text) + lineEnd_);
    }

    bool save() const
    {
        const QString path = Settings::filePath();
        if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
            return false;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const QByteArray& line : lines_)
            file.write(line);
        return file.commit();
    }

private:
    static QByteArray ending(const QByteArray& line)
    {
        if (line.endsWith("\r\n"))
            return "\r\n";
        return line.endsWith('\n') ? "\n" : "";
    }

    QByteArray encode(const QString& text) const { return utf8_ ? text.toUtf8() : Ansi::fromUnicode(text); }

    QList<QByteArray> lines_;
    bool utf8_ = true;
    QByteArray lineEnd_ = "\n";
};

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
    std::optional<QString> value;
};

Place find(const Archivo& archivo, const QString& name)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < archivo.size(); ++i) {
        const QString line = archivo.text(i);
        if (const auto section = sectionOf(line)) {
            inSection = section->compare(kSection, Qt::CaseInsensitive) == 0;
            if (inSection)
                place.end = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(line);
        if (!entry)
            continue;
        place.end = i + 1;
        if (!place.entry && entry->name.compare(name, Qt::CaseInsensitive) == 0) {
            place.entry = i;
            place.value = entry->value;
        }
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
    return find(Archivo(), name).value.value_or(defaultValue);
}

bool contains(const QString& name)
{
    return find(Archivo(), name).entry.has_value();
}

bool write(const QString& name, const QString& value)
{
    Archivo archivo;
    QString single = value;
    single.replace('\n', ' ').replace('\r', ' ');
    const Place place = find(archivo, name);
    if (place.entry) {
        archivo.setValue(*place.entry, single);
    } else if (place.end) {
        archivo.insert(*place.end, name + '=' + single);
    } else {
        archivo.insert(archivo.size(), '[' + kSection + ']');
        archivo.insert(archivo.size(), name + '=' + single);
    }
    return archivo.save();
}

} // namespace Settings

/*
 * Builds the path of today's station log for a prefix under the root folder and reads its lines
 * back without their timestamps.
 */
#include "DailyLog.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QDate>
#include <QFile>

QString archivoBitacora(const QString& prefijo)
{
    return Paths::fromRoot("\\tesqa\\" + prefijo + QDate::currentDate().toString("ddMMyyyy") + ".log");
}

QStringList bitacora(const QString& prefijo)
{
    QFile file(archivoBitacora(prefijo));
    // A log file that is missing or cannot be opened gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : Ansi::toUnicode(file.readAll()).split("\r\n", Qt::SkipEmptyParts))
        lines << line.mid(20);  // "dd/MM/yyyy HH:mm:ss "
    return lines;
}

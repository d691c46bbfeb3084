#pragma once

// The print jobs in the spool folder, read back as a test sees them.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TrabajoImpreso {
    qint32 numero = 0;
    QString tipo;
    qint32 impresora = 0;
    QString usuario;
    qint16 terminal = 0;
    QDateTime abierto;
    QDateTime cerrado;
    // As the queue stores them: a doubled apostrophe reads as one, so a
    // text that doubled "O'Brien" reads "O'Brien", and one that doubled a
    // stored "d''Oro" reads "d''Oro".
    QStringList textos;
};

// The closed jobs of the spool folder (CtlSpooler::carpeta()), by number.
QList<TrabajoImpreso> trabajosImpresos();

// The file names of the spool folder, sorted: the closed jobs, the open
// ones and the last number taken.
QStringList archivosDelSpool();

// The lines a job's texts print as: broken at "<N>" and at CR LF, the bold
// and large marks left out, in either case ("<b>" is bold too).
inline QStringList LineasImpresas(const QStringList& textos)
{
    QString todo = textos.join(QStringLiteral("\r\n"));
    for (const char* marca : {"<B>", "</B>", "<H>", "</H>"})
        todo.remove(QLatin1String(marca), Qt::CaseInsensitive);
    return todo.replace(QStringLiteral("<N>"), QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
}

/*
 * Reads the closed print jobs back from the spool folder, one JSON object per .trabajo file, and
 * lists every file name the folder holds.
 */
#include "Spool.h"

#include "platform/CtlSpooler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<TrabajoImpreso> trabajosImpresos()
{
    const QDir carpeta(CtlSpooler::carpeta());
    QList<TrabajoImpreso> trabajos;
    // Files are taken in name order, which sets the order of the jobs; a file that will not open
    // is skipped.
    for (const QString& nombre : carpeta.entryList({QStringLiteral("*.trabajo")}, QDir::Files, QDir::Name)) {
        QFile archivo(carpeta.filePath(nombre));
        if (!archivo.open(QIODevice::ReadOnly))
            continue;
        // Malformed JSON gives an empty object, so such a job reads with zero numbers, empty
        // strings and texts, and invalid times.
        const QJsonObject documento = QJsonDocument::fromJson(archivo.readAll()).object();
        TrabajoImpreso trabajo;
        trabajo.numero = documento.value("numero").toInt();
        trabajo.tipo = documento.value("tipo").toString();
        trabajo.impresora = documento.value("impresora").toInt();
        trabajo.usuario = documento.value("usuario").toString();
        trabajo.terminal = static_cast<qint16>(documento.value("terminal").toInt());
        trabajo.abierto = QDateTime::fromString(documento.value("abierto").toString(), Qt::ISODateWithMs);
        trabajo.cerrado = QDateTime::fromString(documento.value("cerrado").toString(), Qt::ISODateWithMs);
        for (const QJsonValue& texto : documento.value("textos").toArray())
            trabajo.textos << texto.toString();
        trabajos << trabajo;
    }
    return trabajos;
}

QStringList archivosDelSpool()
{
    return QDir(CtlSpooler::carpeta()).entryList(QDir::Files, QDir::Name);
}

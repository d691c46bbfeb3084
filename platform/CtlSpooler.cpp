#include "platform/CtlSpooler.h"

#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace {

const QString kAbierto = QStringLiteral(".abierto");
const QString kCerrado = QStringLiteral(".trabajo");
const QString kUltimo = QStringLiteral("/ultimo");
constexpr int kDigitos = 10;

QString digitos(qint32 numero)
{
    return QStringLiteral("%1").arg(numero, kDigitos, 10, QChar(u'0'));
}

QString ruta(const QString& carpeta, qint32 numero, const QString& extension)
{
    return carpeta + u'/' + digitos(numero) + extension;
}

qint32 siguiente(qint32 numero)
{
    return numero < 1 || numero == std::numeric_limits<qint32>::max() ? 1 : numero + 1;
}

// The last number taken in the folder, as noted; when the note is missing
// or unreadable, the greatest number of its jobs. It only says where to
// start looking: the exclusive creation decides.
qint32 ultimoTomado(const QString& carpeta)
{
    QFile archivo(carpeta + kUltimo);
    bool numero = false;
    const qint32 anotado = archivo.open(QIODevice::ReadOnly) ? archivo.read(kDigitos).toInt(&numero) : 0;
    if (numero)
        return anotado;
    qint32 mayor = 0;
    for (const QString& nombre : QDir(carpeta).entryList({u'*' + kAbierto, u'*' + kCerrado}, QDir::Files))
        mayor = std::max(mayor, nombre.section(u'.', 0, 0).toInt());
    return mayor;
}

// Written in place at a fixed width, so a reader sees the old number or the new one.
void anotarUltimo(const QString& carpeta, qint32 numero)
{
    QFile archivo(carpeta + kUltimo);
    if (archivo.open(QIODevice::ReadWrite))
        archivo.write(digitos(numero).toLatin1());
}

// Takes the first free number after the last one taken by creating its
// open job's file, which no other process can then create.
qint32 tomarNumero(const QString& carpeta)
{
    const qint32 primero = siguiente(ultimoTomado(carpeta));
    qint32 numero = primero;
    do {
        QFile abierto(ruta(carpeta, numero, kAbierto));
        if (abierto.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            abierto.close();
            // Closed since its file was last seen: the number is still that job's.
            if (!QFileInfo::exists(ruta(carpeta, numero, kCerrado))) {
                anotarUltimo(carpeta, numero);
                return numero;
            }
            abierto.remove();
        } else if (!QFileInfo::exists(abierto.fileName())) {
            throw SpoolError("No se puede crear el trabajo " + abierto.fileName() + ": " + abierto.errorString());
        }
        numero = siguiente(numero);
    } while (numero != primero);
    throw SpoolError("No quedan números de trabajo libres en " + carpeta);
}

} // namespace

SpoolError::SpoolError(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description)
{
}

CtlSpooler::CtlSpooler(qint16 terminal) : terminal_(terminal) {}

CtlSpooler::~CtlSpooler()
{
    for (const auto& [numero, trabajo] : trabajos_)
        QFile::remove(trabajo.archivo);
}

QString CtlSpooler::carpeta()
{
    const QString configurada = Settings::read(QStringLiteral("CarpetaSpool"));
    return configurada.isEmpty() ? Paths::dataFolder() + QStringLiteral("/spool") : QDir::cleanPath(configurada);
}

qint32 CtlSpooler::AbrirTrabajo(const QString& tipo, qint32 impresora, const QString& usuario)
{
    const QString folder = carpeta();
    if (!QDir().mkpath(folder))
        throw SpoolError("No se puede crear la carpeta de impresión " + folder);
    const qint32 numero = tomarNumero(folder);
    trabajos_[numero] = {ruta(folder, numero, kAbierto), tipo, impresora, usuario, QDateTime::currentDateTime(), {}};
    return numero;
}

void CtlSpooler::AgregarLinea(qint32 trabajo, const QString& texto)
{
    abierto(trabajo).textos << QString(texto).replace(QStringLiteral("''"), QStringLiteral("'"));
}

void CtlSpooler::CerrarTrabajo(qint32 trabajo)
{
    Trabajo& datos = abierto(trabajo);
    const QJsonObject documento{
        {QStringLiteral("numero"), trabajo},
        {QStringLiteral("tipo"), datos.tipo},
        {QStringLiteral("impresora"), datos.impresora},
        {QStringLiteral("usuario"), datos.usuario},
        {QStringLiteral("terminal"), terminal_},
        {QStringLiteral("abierto"), datos.abierto.toString(Qt::ISODateWithMs)},
        {QStringLiteral("cerrado"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
        {QStringLiteral("textos"), QJsonArray::fromStringList(datos.textos)},
    };
    const QByteArray bytes = QJsonDocument(documento).toJson();
    QFile archivo(datos.archivo);
    // On the disk before it is renamed into place.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || archivo.write(bytes) != bytes.size()
        || !archivo.flush() || ::fsync(archivo.handle()) != 0)
        throw SpoolError("No se puede escribir el trabajo " + datos.archivo + ": " + archivo.errorString());
    archivo.close();
    QString cerrado = datos.archivo;
    cerrado.replace(cerrado.size() - kAbierto.size(), kAbierto.size(), kCerrado);
    if (!QFile::rename(datos.archivo, cerrado))
        throw SpoolError("No se puede cerrar el trabajo " + cerrado);
    trabajos_.erase(trabajo);
}

CtlSpooler::Trabajo& CtlSpooler::abierto(qint32 trabajo)
{
    const auto encontrado = trabajos_.find(trabajo);
    if (encontrado == trabajos_.end())
        throw SpoolError("El trabajo de impresión " + QString::number(trabajo) + " no está abierto");
    return encontrado->second;
}

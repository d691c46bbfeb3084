/*
 * Writes print jobs as files in the spool folder. AbrirTrabajo makes the folder, takes a job
 * number under the folder-wide lock of Nota and creates the job's ".abierto" file. AgregarLinea
 * collects texts in memory in trabajos_. CerrarTrabajo writes them as JSON into that file, syncs
 * it and renames it to ".trabajo". A number is free only when neither file of that number exists.
 * Jobs still in trabajos_ when the spooler is destroyed lose their files.
 */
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
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kAbierto = QStringLiteral(".abierto");
const QString kCerrado = QStringLiteral(".trabajo");
const QString kUltimo = QStringLiteral("/ultimo");
constexpr int kDigitos = 10;

QString digitos(qint32 numero)
{
    // Ten digits padded with zeros, 42 giving "0000000042", so the names sort in number order.
    return QStringLiteral("%1").arg(numero, kDigitos, 10, QChar(u'0'));
}

QString ruta(const QString& carpeta, qint32 numero, const QString& extension)
{
    return carpeta + u'/' + digitos(numero) + extension;
}

qint32 siguiente(qint32 numero)
{
    // Numbers run from 1 to the qint32 maximum and then wrap to 1; a note of 0 or below also
    // restarts at 1.
    return numero < 1 || numero == std::numeric_limits<qint32>::max() ? 1 : numero + 1;
}

// The greatest number of the folder's jobs; 0 without any.
qint32 mayorNumero(const QString& carpeta)
{
    qint32 mayor = 0;
    for (const QString& nombre : QDir(carpeta).entryList({u'*' + kAbierto, u'*' + kCerrado}, QDir::Files))
        mayor = std::max(mayor, nombre.section(u'.', 0, 0).toInt());
    return mayor;
}

QString errorDelSistema()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder's note of the last number taken, locked while a number is
// taken: the station's processes take them one after another, and the note
// never goes back.
class Nota {
public:
    explicit Nota(const QString& carpeta)
        : archivo_(::open(QFile::encodeName(carpeta + kUltimo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // flock waits until no other process holds the lock.
        if (archivo_ < 0 || ::flock(archivo_, LOCK_EX) != 0) {
            const QString error = errorDelSistema();
            if (archivo_ >= 0)
                ::close(archivo_);
            throw SpoolError("No se puede escribir en la carpeta de impresión " + carpeta + ": " + error);
        }
    }
    ~Nota() { ::close(archivo_); }  // which frees the lock
    Nota(const Nota&) = delete;
    Nota& operator=(const Nota&) = delete;

    // The number noted; nullopt when there is none or it cannot be read.
    std::optional<qint32> leer() const
    {
        char texto[kDigitos];
        bool numero = false;
        // Reads at most ten bytes from the start. An empty file, a failed read or text that is not
        // a number gives nullopt.
        const ssize_t leidos = ::pread(archivo_, texto, kDigitos, 0);
        const qint32 anotado = leidos > 0 ? QByteArray(texto, leidos).toInt(&numero) : 0;
        return numero ? std::optional<qint32>(anotado) : std::nullopt;
    }

    bool anotar(qint32 numero)
    {
        const QByteArray texto = digitos(numero).toLatin1();
        // Every note is ten digits written at offset 0, so a new one overwrites the old one whole
        // without any truncation.
        return ::pwrite(archivo_, texto.constData(), texto.size(), 0) == texto.size();
    }

private:
    int archivo_;
};

// Takes the first free number after the last one taken (without a readable
// note, after the greatest in the folder) by creating its open job's file,
// which no other process can then create.
qint32 tomarNumero(const QString& carpeta)
{
    Nota nota(carpeta);
    // Example: a note of "0000000041" gives 42 as the first number tried; with no note and jobs 7
    // and 12 in the folder, it gives 13.
    const qint32 primero = siguiente(nota.leer().value_or(mayorNumero(carpeta)));
    qint32 numero = primero;
    do {
        const QString abierto = ruta(carpeta, numero, kAbierto);
        // O_EXCL fails with EEXIST when the number's open file already exists, so two processes
        // never own the same number; that number is skipped.
        const int archivo = ::open(QFile::encodeName(abierto).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (archivo >= 0) {
            ::close(archivo);
            // A job of the same number already closed (the numbers went round).
            if (!QFileInfo::exists(ruta(carpeta, numero, kCerrado))) {
                if (nota.anotar(numero))
                    return numero;
                const QString error = errorDelSistema();
                QFile::remove(abierto);
                throw SpoolError("No se puede anotar el trabajo " + abierto + ": " + error);
            }
            // The probe file is removed and the next number is tried.
            QFile::remove(abierto);
        } else if (errno != EEXIST) {
            throw SpoolError("No se puede crear el trabajo " + abierto + ": " + errorDelSistema());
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
    // Jobs never closed are removed, so the queue program never sees them.
    for (const auto& [numero, trabajo] : trabajos_)
        QFile::remove(trabajo.archivo);
}

QString CtlSpooler::carpeta()
{
    const QString configurada = Settings::read(QStringLiteral("CarpetaSpool"));
    // Read again at each call, so a changed setting applies to the next job.
    return configurada.isEmpty() ? Paths::dataFolder() + QStringLiteral("/spool") : QDir::cleanPath(configurada);
}

qint32 CtlSpooler::AbrirTrabajo(const QString& tipo, qint32 impresora, const QString& usuario)
{
    const QString folder = carpeta();
    if (!QDir().mkpath(folder))
        throw SpoolError("No se puede crear la carpeta de impresión " + folder);
    const qint32 numero = tomarNumero(folder);
    // The entry holds the open file's path and the opening time; texts come later.
    trabajos_[numero] = {ruta(folder, numero, kAbierto), tipo, impresora, usuario, QDateTime::currentDateTime(), {}};
    return numero;
}

void CtlSpooler::AgregarLinea(qint32 trabajo, const QString& texto)
{
    // Each "''" becomes "'": "l''aula" is kept as "l'aula".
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
    // Swaps the suffix in place: "0000000042.abierto" becomes "0000000042.trabajo" in the same
    // folder.
    cerrado.replace(cerrado.size() - kAbierto.size(), kAbierto.size(), kCerrado);
    if (!QFile::rename(datos.archivo, cerrado))
        throw SpoolError("No se puede cerrar el trabajo " + cerrado);
    // Erased only after the rename succeeded, so a CerrarTrabajo retried after an earlier throw
    // still finds the job.
    trabajos_.erase(trabajo);
    // The rename itself on the disk: a power cut right after the close keeps the closed job.
    const int carpeta = ::open(QFileInfo(cerrado).absolutePath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }
}

CtlSpooler::Trabajo& CtlSpooler::abierto(qint32 trabajo)
{
    const auto encontrado = trabajos_.find(trabajo);
    // A number never opened here, or already closed, throws instead of creating a map entry.
    if (encontrado == trabajos_.end())
        throw SpoolError("El trabajo de impresión " + QString::number(trabajo) + " no está abierto");
    return encontrado->second;
}

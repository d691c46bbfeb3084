#pragma once

// The print queue as the station sees it: every paper it prints is a job,
// opened, filled with texts and closed. A closed job is one file of the
// spool folder, which the queue program prints; the station only writes.
//
// The spool folder is the setting CarpetaSpool, else "spool" in the data
// folder. Job N is written as N (ten digits) + ".abierto" while it is open
// and renamed to N + ".trabajo" when it closes, so a reader never sees half
// a job. The document is UTF-8 JSON: numero, tipo, impresora, usuario,
// terminal, abierto and cerrado (local times, ISO 8601 with milliseconds)
// and textos, the texts in the order added. Numbers grow across the
// station's processes: each takes the next one after the number noted in
// the folder's "ultimo" file (without a readable note, after the greatest
// job number in the folder) while it holds that file locked, and makes it
// its own by creating its ".abierto" file exclusively.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>

// A print job that could not be opened, added to or closed.
class SpoolError : public std::runtime_error {
public:
    explicit SpoolError(const QString& description);
    const QString& description() const { return description_; }

private:
    QString description_;
};

// One print-queue instance, one per printing screen. Its jobs never closed
// never appear: their files go when the instance ends.
class CtlSpooler {
public:
    // The jobs name this terminal as theirs.
    explicit CtlSpooler(qint16 terminal);
    ~CtlSpooler();
    CtlSpooler(const CtlSpooler&) = delete;
    CtlSpooler& operator=(const CtlSpooler&) = delete;

    // Opens a job of kind `tipo` for printer `impresora` in the name of
    // `usuario`; gives its number. Throws SpoolError when the spool folder
    // cannot be made or written.
    qint32 AbrirTrabajo(const QString& tipo, qint32 impresora, const QString& usuario);
    // Adds one text (it may hold several lines, or none); a doubled
    // apostrophe is kept as one. Throws SpoolError for a job not open here.
    void AgregarLinea(qint32 trabajo, const QString& texto);
    // Closes the job: it appears whole in the spool folder. Throws
    // SpoolError for a job not open here or a file that cannot be written;
    // the job then stays open.
    void CerrarTrabajo(qint32 trabajo);

    // The folder that jobs go to, as the settings say now.
    static QString carpeta();

private:
    struct Trabajo {
        QString archivo;  // the open job's file
        QString tipo;
        qint32 impresora = 0;
        QString usuario;
        QDateTime abierto;
        QStringList textos;
    };

    Trabajo& abierto(qint32 trabajo);

    qint16 terminal_;
    std::map<qint32, Trabajo> trabajos_;
};

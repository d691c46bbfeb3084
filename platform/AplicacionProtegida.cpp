/*
 * Delivers every event inside a try block, so an exception thrown by a handler becomes one text
 * report instead of ending the process. notify reads the receiver's class, object name and event
 * type before delivery, catches what escapes, then passes the text to reportar. reportar calls the
 * reporter kept by enUso, or writes to the standard error when that reporter is empty.
 * reemplazarReportero swaps the kept reporter. A flag shared across nested calls makes a report
 * raised while another is still running get avisar false.
 */
#include "platform/AplicacionProtegida.h"

#include <QEvent>
#include <QMetaEnum>
#include <QScopedValueRollback>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// The reporter in use lives here and starts empty; an empty one sends reports to alErrorEstandar.
AplicacionProtegida::Reportero& enUso()
{
    static AplicacionProtegida::Reportero reportero;
    return reportero;
}

void alErrorEstandar(const QString& falla, bool)
{
    std::fprintf(stderr, "%s\n", qPrintable(falla));
}

// Uses the enumerator's name when QEvent::Type has one; a type outside the enum is shown as
// "evento" followed by its number.
QString nombreDelEvento(QEvent::Type tipo)
{
    const char* nombre = QMetaEnum::fromType<QEvent::Type>().valueToKey(tipo);
    return nombre ? QString::fromLatin1(nombre) : QStringLiteral("evento %1").arg(int(tipo));
}

void reportar(const QString& falla)
{
    // True only while a report is running, so a nested report sees it set and passes avisar false.
    // The rollback restores the old value on every way out, including a reporter that throws.
    static bool avisando = false;
    const bool avisar = !avisando;
    const QScopedValueRollback<bool> enCurso(avisando, true);
    try {
        const AplicacionProtegida::Reportero reportero = enUso();  // a copy: it may be replaced meanwhile
        if (reportero)
            reportero(falla, avisar);
        else
            alErrorEstandar(falla, avisar);
    } catch (...) {
        // Even when the reporter throws, the failure still reaches stderr.
        alErrorEstandar(falla, false);
    }
}

} // namespace

AplicacionProtegida::AplicacionProtegida(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionProtegida::notify(QObject* receptor, QEvent* evento)
{
    // Without a receiver or an event there is nothing to name, so delivery goes through unguarded.
    if (!receptor || !evento)
        return QApplication::notify(receptor, evento);
    // Read before delivery: the handler may delete the receiver.
    const char* clase = receptor->metaObject()->className();
    const QString objeto = receptor->objectName();
    const QEvent::Type tipo = evento->type();
    QString texto;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& excepcion) {
        texto = QString::fromUtf8(excepcion.what());
    } catch (...) {
        texto = QStringLiteral("excepción sin descripción");
    }
    // Reported outside the handler: the report may run an event loop of its own.
    const QString quien = objeto.isEmpty() ? QString::fromLatin1(clase) : QString::fromLatin1(clase) + ' ' + objeto;
    reportar(quien + " (" + nombreDelEvento(tipo) + "): " + texto);
    // false: the event counts as not handled.
    return false;
}

AplicacionProtegida::Reportero AplicacionProtegida::reemplazarReportero(Reportero otro)
{
    return std::exchange(enUso(), std::move(otro));
}

#pragma once

// The application object of the station (and of its tests): an exception
// that escapes an event handler (a slot, a timer, an event) is caught where
// the event is delivered, instead of ending the process. The handler's
// frames have unwound by then (a transaction it held open rolled back); the
// event counts as not handled, the reporter in place is told, and the event
// loop goes on. The station has one thread: reports run on it.

#include <QApplication>
#include <QString>

#include <functional>

class AplicacionProtegida : public QApplication {
public:
    // Told of every escaped exception: `falla` names what was running (the
    // receiver's class and object name, the event's type) and gives the
    // exception's text. `avisar` is false while the report of an earlier one
    // is still being given (its message is up): then it is only written down.
    // A reporter that throws is not told again.
    using Reportero = std::function<void(const QString& falla, bool avisar)>;

    AplicacionProtegida(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Puts `otro` in place (empty: the default one, which writes `falla` to
    // the standard error) and gives back the one it replaces.
    static Reportero reemplazarReportero(Reportero otro);
};

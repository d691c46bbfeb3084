/*
 * Runs a QTimer only while the clock is enabled with an interval above 0, and the setters both
 * pass through apply to bring the timer to that state. setForma ties the clock to one screen. The
 * clock filters the screen's events, so that an unload turns it off, and the screen's destruction
 * turns it off too. The same call gives each named control outside a control array an AuxReloj
 * that points back at this clock. Reiniciar restarts the interval only while the timer already
 * runs.
 */
#include "core/RelojInactividad.h"

#include "core/Form.h"

#include <QWidget>

namespace {

// The named controls of a screen, Qt's own inner widgets left out.
bool isControl(const QWidget* widget)
{
    // Unnamed widgets and Qt's "qt_" inner parts are left out, so only the controls the screen
    // itself named get a watcher.
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

RelojInactividad::RelojInactividad(QObject* parent) : QObject(parent)
{
    TmrBloquear.setTimerType(Qt::PreciseTimer);  // an interval is the interval, not a coarse guess
}

RelojInactividad::~RelojInactividad() = default;

void RelojInactividad::setIntervalo(qint32 milliseconds)
{
    intervalo_ = milliseconds;
    apply();
}

void RelojInactividad::setEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void RelojInactividad::setForma(QWidget* form)
{
    if (!form)
        return;
    // The filter and the destroyed hookup are made only when the screen changes; the watcher loop
    // below runs on every call.
    if (MfForma != form) {
        if (MfForma)
            MfForma->removeEventFilter(this);
        MfForma = form;
        form->installEventFilter(this);
        connect(form, &QObject::destroyed, this, [this] { setEnabled(false); });
    }
    SetKeyPreview(form, true);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // Members of a control array (ControlIndex 0 or more) are skipped, and so are the widgets
        // isControl leaves out.
        if (!isControl(control) || ControlIndex(control) >= 0)
            continue;
        auto watcher = std::make_unique<AuxReloj>();
        watcher->setControl(control);
        watcher->setTimer(this);
        watchers_.push_back(std::move(watcher));
    }
}

void RelojInactividad::Reiniciar()
{
    // A stopped timer stays stopped, so activity never starts a disabled clock or one with no
    // interval.
    if (TmrBloquear.isActive())
        TmrBloquear.start();
}

bool RelojInactividad::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on to the base filter, so the unload goes ahead.
    if (watched == MfForma && event->type() == UnloadEvent::eventType())
        setEnabled(false);
    return QObject::eventFilter(watched, event);
}

void RelojInactividad::apply()
{
    if (!enabled_ || intervalo_ <= 0) {
        TmrBloquear.stop();
        return;
    }
    // Setting the interval only when it differs avoids restarting a running interval. JoinClock
    // calls setEnabled(true) and then setIntervalo(n): with the interval still 0 the first call
    // leaves the timer stopped, and the second call starts it with n.
    if (TmrBloquear.interval() != intervalo_)
        TmrBloquear.setInterval(intervalo_);  // restarts a running timer
    if (!TmrBloquear.isActive())
        TmrBloquear.start();
}

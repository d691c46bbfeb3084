#pragma once

#include "core/AuxReloj.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

// A screen's inactivity clock. While enabled with an interval above 0 its
// timer fires at the end of every interval, and nothing follows: no screen
// locks, signs out or closes on inactivity. Any interval a 32-bit number
// holds is taken as it is. The clock stops when its screen unloads.
class RelojInactividad : public QObject {
    Q_OBJECT
public:
    explicit RelojInactividad(QObject* parent = nullptr);
    ~RelojInactividad() override;

    qint32 Intervalo() const { return intervalo_; }
    void setIntervalo(qint32 milliseconds);  // 0 or less: the timer never fires
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);                // off and on again starts a new interval
    // Hands the clock its screen: turns on the screen's key preview and
    // watches every control of the screen that is not in a control array.
    void setForma(QWidget* form);
    // The user is active: a new interval starts.
    void Reiniciar();

    QWidget* forma() const { return MfForma; }
    const std::vector<std::unique_ptr<AuxReloj>>& watchers() const { return watchers_; }

    QTimer TmrBloquear;  // its expiry has no handler

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    qint32 intervalo_ = 0;
    bool enabled_ = false;
    QPointer<QWidget> MfForma;
    std::vector<std::unique_ptr<AuxReloj>> watchers_;
};

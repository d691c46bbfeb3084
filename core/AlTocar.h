#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// Calls `accion` at every release of a click on the watched control (a label
// that acts as a button).
class AlTocar : public QObject {
public:
    AlTocar(QWidget* control, std::function<void()> accion) : QObject(control), accion_(std::move(accion))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            accion_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> accion_;
};

#pragma once

// The order screen losing the focus to another window, as the platform tells it.

#include <QApplication>
#include <QEvent>
#include <QWidget>

inline void perderElFoco(QWidget* pantalla)
{
    QEvent desactivar(QEvent::WindowDeactivate);
    QApplication::sendEvent(pantalla, &desactivar);
}

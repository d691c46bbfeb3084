#pragma once

#include <QMessageBox>
#include <QString>

#include <cstddef>

// The platform's standard message box with the single button "Aceptar";
// without a title it carries the program's own. Where no screen can exist
// (a command-line tool) the text goes to the standard error instead.
// While an AvisosRetenidos lives the box waits instead, and shows when the
// last one goes.
void MostrarAviso(const QString& texto, QMessageBox::Icon icono = QMessageBox::NoIcon,
                  const QString& titulo = {});

// Holds the boxes back for its lifetime: a box runs an event loop, and other
// screens' timers must not run statements inside an open transaction. The
// last one to go shows the held boxes in order.
class AvisosRetenidos {
public:
    AvisosRetenidos();
    ~AvisosRetenidos();
    AvisosRetenidos(const AvisosRetenidos&) = delete;
    AvisosRetenidos& operator=(const AvisosRetenidos&) = delete;

    // Drops the boxes held since this hold began: the caller tells the
    // failure once, in its own words (they are in the log already).
    void descartar();

private:
    std::size_t desde_;  // boxes held before this hold
};

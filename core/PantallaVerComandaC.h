#pragma once

// What the open-tables screen does with the courtesy screen, which a library
// above it owns: set the order (control first), name the table, show it.

#include <QtGlobal>

class QLabel;

class PantallaVerComandaC {
public:
    virtual void Control(qint16 control) = 0;
    virtual void Comanda(qint32 folio) = 0;
    // The title "MESA", to which the opener appends " " and the table number.
    virtual QLabel& titulo() = 0;
    // Shows the screen without waiting.
    virtual void mostrar() = 0;

protected:
    ~PantallaVerComandaC() = default;
};

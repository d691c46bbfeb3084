#pragma once

// What the other screens do with the open-tables screen, which a library
// above some of them owns.
class PantallaMesasAbiertas {
public:
    // Shows the screen without waiting.
    virtual void mostrar() = 0;
    // Enables its buttons by the signed-in employee's permissions.
    virtual void DatosEmpleado() = 0;
    // Refills its list of open tables.
    virtual void Llenar_Spread() = 0;

protected:
    ~PantallaMesasAbiertas() = default;
};

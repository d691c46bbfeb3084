#pragma once

// The station's start: finds the database, checks that this computer is a
// configured terminal with a usable work date, fills the shared state, offers
// the exchange-rate change, leaves the marker file "Kalvo.up" and shows the
// access screen without waiting. Refusals end the process after their message.

#include <functional>

// What start-up needs of the access screen, which lives above this library.
class PantallaAcceso {
public:
    // The property Servidor: the database has been reached.
    virtual void Servidor(bool conectado) = 0;
    // Shows the screen without waiting for it.
    virtual void mostrar() = 0;

protected:
    ~PantallaAcceso() = default;
};

// Exit status of a process ended by a start-up refusal.
constexpr int kEstadoRechazado = 1;

// `acceso` gives the access screen, loading it on its first call.
void Main(const std::function<PantallaAcceso&()>& acceso);

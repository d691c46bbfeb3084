#pragma once

// The station's start: finds the database, checks that this computer is a
// configured terminal with a usable work date, fills the shared state, offers
// the exchange-rate change, leaves the marker file "Kalvo.up" and shows the
// access screen without waiting. A refusal shows its message and closes the
// connection; nothing of the station runs after it, and main() ends the process.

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

// What main() does after start-up: run the message loop, or end the process
// with `estado`.
struct ResultadoArranque {
    bool terminar = false;
    int estado = 0;
    bool operator==(const ResultadoArranque&) const = default;
};

// `acceso` gives the access screen, loading it on its first call.
[[nodiscard]] ResultadoArranque Main(const std::function<PantallaAcceso&()>& acceso);

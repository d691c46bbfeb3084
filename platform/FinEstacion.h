#pragma once

// How the station ends once its event loop runs: every way out asks the loop
// to end with a status, and main() returns that status when exec() is back.
// Only main() ends the process.

// The status by which the station asks whoever started it (scripts/run) to
// start it again: it never starts a copy of itself, so a restart leaves one
// station running, in the foreground of the terminal that started it.
inline constexpr int kEstadoReiniciar = 75;

// Asks the running event loop to end the station with `estado`; the caller
// returns to the loop right after.
void TerminarEstacion(int estado);

// While one lives, TerminarEstacion only records what it was asked.
class TerminacionRegistrada {
public:
    TerminacionRegistrada();
    ~TerminacionRegistrada();
    TerminacionRegistrada(const TerminacionRegistrada&) = delete;
    TerminacionRegistrada& operator=(const TerminacionRegistrada&) = delete;

    bool terminada() const { return terminada_; }
    int estado() const { return estado_; }

private:
    friend void TerminarEstacion(int estado);
    bool terminada_ = false;
    int estado_ = 0;
};

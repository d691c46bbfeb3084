#pragma once

// How the station ends once its event loop runs: every way out asks the loop
// to end with a status, and main() returns that status when exec() is back.
// Only main() ends the process.

// Asks the running event loop to end the station with `estado`; the caller
// returns to the loop right after. With `iniciarDeNuevo`, main() starts the
// station program anew once this process has ended.
void TerminarEstacion(int estado, bool iniciarDeNuevo = false);

// For main(), after exec() returned: when an end asked for it, starts the
// program anew (same program, arguments and working folder), detached, to
// run once this process has ended.
void IniciarEstacionDeNuevoSiSePidio();

// While one lives, TerminarEstacion only records what it was asked.
class TerminacionRegistrada {
public:
    TerminacionRegistrada();
    ~TerminacionRegistrada();
    TerminacionRegistrada(const TerminacionRegistrada&) = delete;
    TerminacionRegistrada& operator=(const TerminacionRegistrada&) = delete;

    bool terminada() const { return terminada_; }
    int estado() const { return estado_; }
    bool iniciarDeNuevo() const { return iniciarDeNuevo_; }

private:
    friend void TerminarEstacion(int estado, bool iniciarDeNuevo);
    bool terminada_ = false;
    int estado_ = 0;
    bool iniciarDeNuevo_ = false;
};

#pragma once

// Restarting or shutting down, forced, as the station asks for it (the
// "shutdown" command together with ExitWindowsEx). The real adapter reads the
// setting APAGADO at every request: "EQUIPO" (the default) acts on the
// computer through the operating system; "ESTACION" acts on the station only:
// a restart ends it asking whoever started it to start it again
// (kEstadoReiniciar), a shutdown ends it. Tests put a recording adapter in
// its place (ApagadoDePrueba).

#include <memory>

class Apagado {
public:
    enum class Accion { Reiniciar, Apagar };

    virtual ~Apagado() = default;
    virtual void solicitar(Accion accion) = 0;

    // The adapter in use: the real one unless another was put in its place.
    static Apagado& actual();
    // Puts `otro` in use (null: the real one again) and gives back the one it replaces.
    static std::unique_ptr<Apagado> reemplazar(std::unique_ptr<Apagado> otro);
};

// The station-only choice of the real adapter: ends the station through its
// event loop, with kEstadoReiniciar for a restart.
class ApagadoEstacion : public Apagado {
public:
    void solicitar(Accion accion) override;
};

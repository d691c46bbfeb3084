/*
 * Chooses how a request to power off or restart is carried out. Apagado::actual lazily creates the
 * default ApagadoReal in a function-local holder; reemplazar swaps another adapter in and returns
 * the previous one so it can be put back. ApagadoReal reads the APAGADO setting on every request:
 * "ESTACION" (any case, spaces trimmed) ends the station program, anything else, including the
 * default, runs systemctl.
 */
#include "platform/Apagado.h"

#include "platform/FinEstacion.h"
#include "platform/Settings.h"

#include <QProcess>

namespace {

constexpr int kEstadoApagado = 0;

class ApagadoReal : public Apagado {
public:
    void solicitar(Accion accion) override
    {
        if (Settings::read(QStringLiteral("APAGADO"), QStringLiteral("EQUIPO")).trimmed().toUpper()
            == QLatin1String("ESTACION")) {
            ApagadoEstacion().solicitar(accion);
            return;
        }
        // Started detached and not waited on; whether it started is not checked.
        QProcess::startDetached(QStringLiteral("systemctl"), {accion == Accion::Reiniciar ? QStringLiteral("reboot")
                                                                                           : QStringLiteral("poweroff")});
    }
};

std::unique_ptr<Apagado>& enUso()
{
    static std::unique_ptr<Apagado> adaptador;
    return adaptador;
}

} // namespace

Apagado& Apagado::actual()
{
    std::unique_ptr<Apagado>& adaptador = enUso();
    if (!adaptador)
        adaptador = std::make_unique<ApagadoReal>();
    return *adaptador;
}

void ApagadoEstacion::solicitar(Accion accion)
{
    TerminarEstacion(accion == Accion::Reiniciar ? kEstadoReiniciar : kEstadoApagado);
}

std::unique_ptr<Apagado> Apagado::reemplazar(std::unique_ptr<Apagado> otro)
{
    // Passing null leaves the holder empty, and the next actual() then creates a fresh
    // ApagadoReal.
    std::unique_ptr<Apagado> anterior = std::move(enUso());
    enUso() = std::move(otro);
    return anterior;
}

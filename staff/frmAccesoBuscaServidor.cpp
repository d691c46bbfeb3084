// The access screen's server search: its timer stays off, so the station
// never runs it.

#include "staff/frmAcceso.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "platform/FinEstacion.h"
#include "platform/Settings.h"
#include "staff/FrmBuscaServidor.h"

namespace {

// Whether the backup server setting, read as a whole number, names this terminal.
bool esServidorDeRespaldo()
{
    // An empty or non-numeric setting leaves numero false, so it never matches, even when the
    // terminal number is 0.
    bool numero = false;
    const int respaldo = Settings::read(QStringLiteral("BackupNameServer")).trimmed().toInt(&numero);
    return numero && respaldo == kalvo.MnTerminal;
}

} // namespace

void frmAcceso::tmrBuscaServidor_Timer()
{
    if (kalvo.MbConectado)
        return;
    // Both settings are read again on every tick, so a changed setting is used on the next try.
    kalvo.MsServidor = Settings::read(QStringLiteral("Servidor"));
    kalvo.MnTerminal = TerminalConfigurada();
    if (kalvo.MsServidor.isEmpty()) {
        MostrarMensaje(QStringLiteral("Servidor Invalido, llame a soporte!"), EstiloMsg::Critico);
        return;
    }
    if (conectar()) {
        // Terminal number 0 is refused only after connecting: the connection is closed before the
        // station ends.
        if (kalvo.MnTerminal == 0) {
            MostrarMensaje(QStringLiteral("El numero de terinal es invalido!"), EstiloMsg::Critico);
            MoConexion().close();
            TerminarEstacion(kEstadoRechazado);
            return;
        }
        // The search stops and the watch timer takes over.
        tmrBuscaServidor->stop();
        tmrMoverLogo->start();
        kalvo.MbConectado = true;
        mostrarConexion();
        return;
    }
    if (esServidorDeRespaldo()) {
        // The backup terminal tries its own machine as the server. If that fails, the next tick
        // reads the configured server again.
        kalvo.MsServidor = NombreEquipo();
        if (conectar()) {
            forms::get<FrmBuscaServidor>().exec();
            return;
        }
    }
    // Any other failure only grows the warning; the next tick tries again.
    crecerAvisoDesconectada();
}

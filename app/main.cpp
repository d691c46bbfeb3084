#include "core/FallaNoAtendida.h"
#include "core/Main.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "manager/RegistrarPantallasFunciones.h"
#include "order/RegistrarPantallasComanda.h"
#include "payments/RegistrarPantallasPagos.h"
#include "platform/AplicacionProtegida.h"
#include "staff/frmAcceso.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tickets/RegistrarPantallasTickets.h"

// The one place the station's process ends: every way out returns from here,
// so the database, the log and the application close in order. A station-only
// restart ends here with kEstadoReiniciar; scripts/run then starts it again.
int main(int argc, char** argv)
{
    // A failure that escapes a screen's handler is logged and told; the station goes on.
    AplicacionProtegida app(argc, argv);
    AplicacionProtegida::reemplazarReportero(ReportarFallaNoAtendida);
    QApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
    RegistrarPantallasComanda();
    RegistrarPantallasPagos();
    RegistrarPantallasLealtad();
    RegistrarPantallasMesas();
    RegistrarPantallasFunciones();
    RegistrarPantallasTickets();
    const ResultadoArranque arranque = Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
    if (arranque.terminar)
        return arranque.estado;
    return app.exec();
}

// Courses: "Elegir Tiem." chooses the account's current course in the
// course picker; "Sale Tiem." sends a course out from its header line.

#include "order/frmComanda.h"

#include "core/Avisos.h"
#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "order/DespachoCocina.h"
#include "order/FrmElegirTiempo.h"
#include "order/Ocupado.h"
#include "tables/Comandas.h"

#include <optional>

using namespace lineas;

namespace {

const QString kErrorEnTiempo = QStringLiteral("Error en tiempo");

} // namespace

// The course is written on the account after a cancel too, unchanged. The
// screen takes the course once the account has it: refused or failed (told
// either way), it keeps the one it had.
void frmComanda::cmdTiempo_Click()
{
    qint16 tiempo = MnTiempoActual;
    {
        const Ocupado ocupado(MbOcupado);
        auto* tiempos = new FrmElegirTiempo;
        tiempos->exec();
        if (tiempos->getAceptar())
            tiempo = tiempos->getTiempo();
        Unload(tiempos);
    }
    // Directly on the connection, unlogged, only while the order is still open and this screen's.
    Atrapar(QStringLiteral("cmdTiempo"), TrasFalla::Quedarse, [this, tiempo] {
        const Ocupado ocupado(MbOcupado);
        const std::optional<TomaDeComanda> rechazo = EnComandaReservada(clave(), kalvo.MnIDEmpleado, [this, tiempo] {
            MoConexion().execute("UPDATE Cuenta SET Ultimo_Tiempo=" + NumeroSQL(tiempo) + " WHERE "
                                 + CondicionCuenta(clave()));
            return true;
        });
        if (rechazo) {
            AvisarRechazo(*rechazo);
            return;
        }
        MnTiempoActual = tiempo;
    });
    lblTiempo->setText(" Tiempo: " + QString::number(MnTiempoActual));
    EnfocarCodigoBarras();
}

// Works on the course header the waiter touched: the new lines are saved and
// sent first, then the server sends the course out, then the account shows again.
void frmComanda::cmdSigTiempo_Click()
{
    const auto avisar = [this](const QString& texto, qint32 estilo) {
        const Ocupado ocupado(MbOcupado);
        MostrarMensaje(texto, estilo);
    };
    try {
        const int renglon = lineas_.activo();
        if (lineas_.bloques().size() > 1) {
            avisar(QStringLiteral("Debe elegir un tiempo!"), EstiloMsg::Critico);
            return;
        }
        if (lineas_.tipo(renglon) != kEncabezadoTiempo) {
            avisar(QStringLiteral("Elija el tiempo!"), EstiloMsg::Critico);
            EnfocarCodigoBarras();
            return;
        }
        const qint16 tiempo = lineas_.linea(renglon).tiempo.value_or(0);
        // The save told its failure: the course of lines that were not kept is not sent.
        if (!GuardarYPrepararNuevos(clave()))
            return;
        // Sent only while the order is still open and this screen's to work on. A failure is
        // told in the press's own words: the database's report of it is held back and dropped.
        std::optional<TomaDeComanda> rechazo;
        {
            AvisosRetenidos reporte;
            rechazo = EnComandaReservada(clave(), kalvo.MnIDEmpleado, [&] {
                MoConexion().execute(despacho::MandarTiempo(clave(), kalvo.MsUsuario, tiempo));
                return true;
            });
            if (rechazo && rechazo->toma == Toma::SinDecidir)
                reporte.descartar();
        }
        if (rechazo) {
            const Ocupado ocupado(MbOcupado);
            if (rechazo->toma == Toma::SinDecidir)
                MostrarMensaje(kErrorEnTiempo, EstiloMsg::Aceptar);
            else
                AvisarRechazo(*rechazo);
            return;
        }
        MostrarProductosComandaActual();
        EnfocarCodigoBarras();
    } catch (...) {
        avisar(kErrorEnTiempo, EstiloMsg::Aceptar);
    }
}

#include "core/Transaccion.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/MostrarMensaje.h"

namespace {

// A step that failed after its routine had reported it.
struct FallaReportada {};

// A step that failed without a report yet.
struct FallaSinReportar {
    QString mensaje;
};

} // namespace

Transaccion::Transaccion()
{
    MoConexion().beginTrans();
}

Transaccion::~Transaccion()
{
    if (terminada_)
        return;
    try {
        MoConexion().rollbackTrans();
    } catch (const db::DbError&) {
        // The connection is gone, and the transaction with it.
    }
    // The statements logged since the transaction began did not happen.
    EscribirBitacora(kTransaccionDeshecha);
}

void Transaccion::Confirmar()
{
    // A commit that fails leaves the transaction open: the destructor rolls it back.
    MoConexion().commitTrans();
    terminada_ = true;
}

bool EnTransaccion(const std::function<void()>& pasos)
{
    // The transaction ends, rolled back or not, before any handler below runs.
    try {
        Transaccion transaccion;
        pasos();
        transaccion.Confirmar();
        return true;
    } catch (const FallaReportada&) {
    } catch (const FallaSinReportar& falla) {
        MostrarMensaje(falla.mensaje, EstiloMsg::Critico);
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
    }
    return false;
}

void Exigir(bool hecho)
{
    if (!hecho)
        throw FallaReportada{};
}

void FallarTransaccion(const QString& mensaje)
{
    throw FallaSinReportar{mensaje};
}

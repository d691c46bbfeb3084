/*
 * Wraps one SOAP client for the three loyalty operations. All of them go through llamar, which
 * reconnects while the wrapper is not connected and then calls the named operation.
 */
#include "loyalty/clsWebService.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/PeticionEnCurso.h"
#include "platform/SoapClient.h"

namespace {

constexpr qint16 kReconexiones = 4;

} // namespace

clsWebService::clsWebService() = default;

clsWebService::~clsWebService() = default;

void clsWebService::Conectar()
{
    // Held for the length of the connection attempt, just as it is around each call.
    const PeticionEnCurso enCurso;
    cliente_ = std::make_unique<SoapClient>();
    conectado_ = cliente_->connect(kalvo.MsURLLealtad, QStringLiteral("Loyalty"));
}

QString clsWebService::Process(const QString& mensaje)
{
    return llamar(QStringLiteral("Process"), mensaje);
}

QString clsWebService::Register(const QString& mensaje)
{
    return llamar(QStringLiteral("Register"), mensaje);
}

QString clsWebService::Activate(const QString& mensaje)
{
    return llamar(QStringLiteral("Activate"), mensaje);
}

QString clsWebService::llamar(const QString& operacion, const QString& mensaje)
{
    while (!conectado_) {
        if (reconexiones_ >= kReconexiones)
            return {};
        ++reconexiones_;
        Conectar();
    }
    // Reset only once a connection succeeds. After four failed reconnections, every later call on
    // this wrapper returns the empty text at once.
    reconexiones_ = 0;
    const PeticionEnCurso enCurso;
    return cliente_->call(operacion, mensaje);
}

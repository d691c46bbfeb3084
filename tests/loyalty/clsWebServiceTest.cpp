// The loyalty SOAP wrapper: connecting, reconnecting at most four times in
// a row, and failed calls raised.

#include "LealtadDePrueba.h"

#include "loyalty/clsWebService.h"

using Falla = ServicioLealtadDePrueba::Falla;
using Peticion = ServicioLealtadDePrueba::Peticion;

namespace {
// The reply every call that reaches the test service is expected to return, whatever operation it
// names.
const QString kInvalido = QStringLiteral(R"({"Result:0","Message:Formato invalido"})");
}

// The fixture adds nothing to LealtadDePrueba; the tests read the fake service through its
// servicio().
class WebService : public LealtadDePrueba {};

TEST_F(WebService, WithoutADescriptionFiveConnectionAttemptsEndInTheEmptyText)
{
    // Six failed descriptions are queued, one more than the wrapper ever fetches in a row, so it
    // never connects: Conectar plus four reconnections makes five.
    servicio().fallarDescripcion(Falla::Http500, 6);
    clsWebService web;
    web.Conectar();
    // With no description, a call gives back the empty text instead of throwing.
    EXPECT_EQ(web.Process(QStringLiteral("{}")), "");
    EXPECT_EQ(servicio().descripcionesServidas(), 5);

    // With the address cleared, neither Conectar nor the call fetches a description, so the count
    // stays at 5 and no request reaches the service.
    kalvo.MsURLLealtad.clear();
    clsWebService sinDireccion;
    sinDireccion.Conectar();
    EXPECT_EQ(sinDireccion.Activate(QStringLiteral("{}")), "");
    EXPECT_EQ(servicio().descripcionesServidas(), 5);
    EXPECT_TRUE(servicio().peticiones().isEmpty());
}

TEST_F(WebService, ReconnectsUntilItCanCallThenCallsOnce)
{
    // Each case gives how many description fetches fail, whether Conectar runs first, the
    // operation the service should record and the member to call.
    const struct {
        const char* caso;
        int fallidas;
        bool conectar;
        QString operacion;
        QString (clsWebService::*llamar)(const QString&);
    } casos[] = {
        {"unreachable once", 1, true, "Process", &clsWebService::Process},
        {"reached at the last attempt", 4, true, "Activate", &clsWebService::Activate},
        {"Register never connected", 0, false, "Register", &clsWebService::Register},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const int antes = servicio().descripcionesServidas();
        servicio().fallarDescripcion(Falla::Http500, caso.fallidas);
        clsWebService web;
        if (caso.conectar)
            web.Conectar();
        // With 4 failures the call fetches 4 failed descriptions plus 1 good one (five in all) and
        // then calls. Register, never connected, fetches one description on its own call.
        EXPECT_EQ((web.*caso.llamar)(QStringLiteral("hola")), kInvalido);
        EXPECT_EQ(servicio().descripcionesServidas(), antes + caso.fallidas + 1);
        EXPECT_EQ(servicio().peticiones().constLast(), (Peticion{caso.operacion, "hola"}));
    }
    // One request per case: no call is ever sent twice.
    EXPECT_EQ(servicio().peticiones().size(), 3);
}

TEST_F(WebService, AConnectedWrapperCallsEachTimeAndCountsItsReconnectionsAfresh)
{
    clsWebService web;
    web.Conectar();
    EXPECT_EQ(web.Process(QStringLiteral("uno")), kInvalido);
    EXPECT_EQ(web.Process(QStringLiteral("dos")), kInvalido);
    // The description fetched by the first Conectar serves both calls.
    EXPECT_EQ(servicio().descripcionesServidas(), 1);
    EXPECT_EQ(servicio().peticiones().size(), 2);

    // Four failed reconnections, then a call: the count starts again at 0.
    servicio().fallarDescripcion(Falla::Http500, 4);
    web.Conectar();
    EXPECT_EQ(web.Process(QStringLiteral("tres")), kInvalido);
    // 1 + 4 failed + 1 good = 6; the second round makes 6 + 5 = 11, which would pass the limit of
    // four in a row if the count had not restarted.
    EXPECT_EQ(servicio().descripcionesServidas(), 6);
    servicio().fallarDescripcion(Falla::Http500, 4);
    web.Conectar();
    EXPECT_EQ(web.Process(QStringLiteral("cuatro")), kInvalido);
    EXPECT_EQ(servicio().descripcionesServidas(), 11);
    EXPECT_EQ(servicio().peticiones().size(), 4);
}

TEST_F(WebService, AFailedCallOnAConnectedWrapperIsRaisedAndNotRetried)
{
    clsWebService web;
    web.Conectar();
    for (const Falla falla : {Falla::Http500, Falla::FallaSoap, Falla::Demora}) {
        const qsizetype antes = servicio().peticiones().size();
        // Far more failures are queued than any retry would use, so a retry would show in the
        // request count.
        servicio().fallarLlamada(falla, 10 * kLimite);
        EXPECT_THROW(web.Process(QStringLiteral("x")), SoapError);
        EXPECT_EQ(servicio().peticiones().size(), antes + 1);
    }
    // A failed call keeps the connection: no description is fetched again.
    EXPECT_EQ(servicio().descripcionesServidas(), 1) << "still connected";
    EXPECT_EQ(web.Process(QStringLiteral("x")), kInvalido);
}

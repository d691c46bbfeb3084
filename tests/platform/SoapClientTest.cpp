// The SOAP client against the test loyalty service, on loopback only.

#include <gtest/gtest.h>

#include "platform/ServicioLealtadDePrueba.h"
#include "platform/SoapClient.h"
#include "platform/SoapDescription.h"

#include <QElapsedTimer>

using namespace std::chrono_literals;
using Falla = ServicioLealtadDePrueba::Falla;

namespace {

// Starts the test service listening before each test and sets both client limits to one second.
// The limits that setLimits returns are handed back in TearDown, so later tests see them as
// before.
class ClienteSoap : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(servicio_.escuchar());
        limites_ = SoapClient::setLimits({1000ms, 1000ms});
    }
    void TearDown() override { SoapClient::setLimits(limites_); }

    ServicioLealtadDePrueba servicio_{QStringLiteral("llave"), QStringLiteral("PREF")};
    SoapClient::Limits limites_;
};

} // namespace

TEST_F(ClienteSoap, CallsAnOperationWithItsTextEscapedBothWays)
{
    SoapClient cliente;
    ASSERT_TRUE(cliente.connect(servicio_.urlDescripcion(), QStringLiteral("Loyalty")));
    // The outgoing text holds XML markup characters, a CDATA end marker and non-ASCII letters, so
    // the request's escaping must be undone exactly on the service side.
    const QString ida = QStringLiteral(R"({"Description:<b> & 'Ñandú' ]]> \x"})");
    const QString vuelta = QStringLiteral(R"({"Result:1","Message:a<b>&c ]]> é"})");
    // The service answers with this text as it stands, so the comparison checks how the reply is
    // decoded.
    servicio_.responderTalCual(vuelta);
    EXPECT_EQ(cliente.call(QStringLiteral("Process"), ida), vuelta);
    // The description was fetched once, at connect; the call reuses it.
    EXPECT_EQ(servicio_.descripcionesServidas(), 1);
    // The service checks the SOAPAction and the body's namespace of each operation.
    EXPECT_EQ(cliente.call(QStringLiteral("Activate"), QString()), R"({"Result:0","Message:Formato invalido"})");
    // The service notes each request by operation and text; both arrive intact, the empty one as
    // an empty string.
    const QList<ServicioLealtadDePrueba::Peticion> esperadas{{QStringLiteral("Process"), ida},
                                                           {QStringLiteral("Activate"), QString()}};
    EXPECT_EQ(servicio_.peticiones(), esperadas);
    // An operation that is not in the description raises SoapError.
    EXPECT_THROW(cliente.call(QStringLiteral("Desconocida"), ida), SoapError);
}

TEST_F(ClienteSoap, AConnectionFailsWithoutADescriptionOfTheServiceWithinItsBound)
{
    const QString url = servicio_.urlDescripcion();
    // Each case gives the address, the service name to look for, and an optional script that makes
    // the test service fail before the connect.
    const struct {
        const char* caso;
        QString url;
        QString servicio;
        std::function<void(ServicioLealtadDePrueba&)> guion;
    } casos[] = {
        {"no address", {}, QStringLiteral("Loyalty"), {}},
        {"no http address", QStringLiteral("ftp://127.0.0.1/Loyalty?wsdl"), QStringLiteral("Loyalty"), {}},
        {"another service", url, QStringLiteral("Otro"), {}},
        {"https to a service that speaks no TLS", QString(url).replace("http:", "https:"), QStringLiteral("Loyalty"), {}},
        {"no description at that path", QString(url).replace("/Loyalty", "/Otro"), QStringLiteral("Loyalty"), {}},
        {"HTTP 500", url, QStringLiteral("Loyalty"), [](auto& s) { s.fallarDescripcion(Falla::Http500); }},
        {"a Fault", url, QStringLiteral("Loyalty"), [](auto& s) { s.fallarDescripcion(Falla::FallaSoap); }},
        {"too late", url, QStringLiteral("Loyalty"), [](auto& s) { s.fallarDescripcion(Falla::Demora, 1, 10s); }},
        {"no listener", url, QStringLiteral("Loyalty"), [](auto& s) { s.detener(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Scripts act on the one shared service and are never undone, so the case that stops the
        // listener has to stay last.
        if (caso.guion)
            caso.guion(servicio_);
        SoapClient cliente;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(cliente.connect(caso.url, caso.servicio));
        // The delay case holds the description for ten seconds; only the one-second limit from
        // SetUp keeps the failure under this five-second bound.
        EXPECT_LT(reloj.elapsed(), 5000) << "gave up within its bound";
        // After a failed connect, any call raises instead of sending.
        EXPECT_THROW(cliente.call(QStringLiteral("Process"), QStringLiteral("x")), SoapError);
    }
    // No case got as far as sending an operation request.
    EXPECT_TRUE(servicio_.peticiones().isEmpty());
}

TEST_F(ClienteSoap, AFailedCallIsRaisedOnce)
{
    const struct {
        const char* caso;
        Falla falla;
        const char* texto;
    } casos[] = {
        {"HTTP 500", Falla::Http500, "HTTP 500"},
        {"a Fault", Falla::FallaSoap, "Falla de prueba"},
        {"a reply beyond the bound", Falla::Demora, "a tiempo"},
    };
    SoapClient cliente;
    ASSERT_TRUE(cliente.connect(servicio_.urlDescripcion(), QStringLiteral("Loyalty")));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Sets the next call to fail in this way; the ten seconds matter only to the Demora case,
        // where they exceed the client's one-second limit.
        servicio_.fallarLlamada(caso.falla, 10s);
        const qsizetype antes = servicio_.peticiones().size();
        QElapsedTimer reloj;
        reloj.start();
        try {
            cliente.call(QStringLiteral("Process"), QStringLiteral("x"));
            // Reached only if call returned normally.
            ADD_FAILURE() << "no failure raised";
        } catch (const SoapError& error) {
            // The message must carry the case's text, for example a tiempo for the reply held past
            // the limit.
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(caso.texto)) << error.what();
        }
        EXPECT_LT(reloj.elapsed(), 5000);
        // Exactly one more request per case, so a failed call is not sent again.
        EXPECT_EQ(servicio_.peticiones().size(), antes + 1);
    }
    // The client goes on working after a failure.
    EXPECT_EQ(cliente.call(QStringLiteral("Register"), QStringLiteral("x")), R"({"Result:0","Message:Formato invalido"})");
}

TEST(SoapDescription, TheServiceFirstPortGivesTheAddressAndEachOperationItsBody)
{
    const QByteArray wsdl = R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
             xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:a="urn:a" xmlns:b="urn:b" targetNamespace="urn:a">
  <types>
    <xs:schema targetNamespace="urn:b"><xs:element name="Entrada" type="xs:string"/></xs:schema>
    <xs:schema targetNamespace="urn:a">
      <xs:element name="Process"><xs:complexType><xs:sequence><xs:element name="texto" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    </xs:schema>
  </types>
  <message name="In"><part name="p" element="a:Process"/></message>
  <message name="Bare"><part name="p" element="b:Entrada"/></message>
  <portType name="PT">
    <operation name="Process"><input message="a:In"/></operation>
    <operation name="Activate"><input message="a:Bare"/></operation>
  </portType>
  <binding name="B" type="a:PT">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="Process"><soap:operation soapAction="urn:a#Process"/></operation>
    <operation name="Activate"><soap:operation soapAction=""/></operation>
  </binding>
  <service name="Otro"><port name="X" binding="a:B"><soap:address location="http://otro/"/></port></service>
  <service name="Loyalty">
    <port name="Primero" binding="a:B"><soap:address location="http://primero/svc"/></port>
    <port name="Segundo" binding="a:B"><soap:address location="http://segundo/svc"/></port>
  </service>
</definitions>)";
    // Loyalty is chosen over the Otro service, and of its two ports the first, Primero, gives the
    // address.
    const auto descripcion = readSoapDescription(wsdl, QStringLiteral("Loyalty"));
    ASSERT_TRUE(descripcion);
    EXPECT_EQ(descripcion->address, "http://primero/svc");
    const SoapOperation process = descripcion->operations.value(QStringLiteral("Process"));
    EXPECT_EQ(process.soapAction, "urn:a#Process");
    // Process's message part names the element a:Process, so the body namespace is the one bound
    // to prefix a, urn:a.
    EXPECT_EQ(process.bodyNamespace, "urn:a");
    EXPECT_EQ(process.bodyElement, "Process");
    // The parameter is the single child element in the sequence of Process in the urn:a schema.
    EXPECT_EQ(process.parameter, "texto");
    const SoapOperation activate = descripcion->operations.value(QStringLiteral("Activate"));
    // Activate's part names b:Entrada, a plain string element of the urn:b schema, so it has that
    // namespace and no child element.
    EXPECT_EQ(activate.bodyNamespace, "urn:b");
    EXPECT_EQ(activate.bodyElement, "Entrada");
    EXPECT_EQ(activate.parameter, "") << "the text stands in the body element";

    // A missing service name, a description with no services and text that is not XML each give an
    // empty result.
    EXPECT_FALSE(readSoapDescription(wsdl, QStringLiteral("Ninguno")));
    EXPECT_FALSE(readSoapDescription("<definitions/>", QStringLiteral("Loyalty")));
    EXPECT_FALSE(readSoapDescription("no es XML", QStringLiteral("Loyalty")));
}

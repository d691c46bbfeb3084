#include "platform/ServicioLealtadDePrueba.h"

#include "platform/SoapEnvelope.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QStringList kOperaciones = {QStringLiteral("Process"), QStringLiteral("Register"), QStringLiteral("Activate")};
const QByteArray kRuta = QByteArrayLiteral("/Loyalty");

// This string is the SOAPAction the binding advertises and the one a call's header must carry, in
// quotes.
QString accionDe(const QString& operacion)
{
    return QString::fromLatin1(ServicioLealtadDePrueba::kEspacio) + u'/' + operacion;
}

// Document-style operations of one text each way, as a .NET service describes them.
QByteArray documentoDescripcion(const QString& direccion)
{
    QString tipos;
    QString mensajes;
    QString operaciones;
    QString enlaces;
    // Each operation contributes its request and response elements, an in and an out message, a
    // portType operation and a binding operation.
    for (const QString& op : kOperaciones) {
        tipos += QStringLiteral(R"(<s:element name="%1"><s:complexType><s:sequence>)"
                                R"(<s:element minOccurs="0" maxOccurs="1" name="mensaje" type="s:string"/>)"
                                R"(</s:sequence></s:complexType></s:element>)"
                                R"(<s:element name="%1Response"><s:complexType><s:sequence>)"
                                R"(<s:element minOccurs="0" maxOccurs="1" name="%1Result" type="s:string"/>)"
                                R"(</s:sequence></s:complexType></s:element>)")
                     .arg(op);
        mensajes += QStringLiteral(R"(<wsdl:message name="%1SoapIn"><wsdl:part name="parameters" element="tns:%1"/></wsdl:message>)"
                                   R"(<wsdl:message name="%1SoapOut"><wsdl:part name="parameters" element="tns:%1Response"/></wsdl:message>)")
                        .arg(op);
        operaciones += QStringLiteral(R"(<wsdl:operation name="%1"><wsdl:input message="tns:%1SoapIn"/>)"
                                      R"(<wsdl:output message="tns:%1SoapOut"/></wsdl:operation>)")
                           .arg(op);
        enlaces += QStringLiteral(R"(<wsdl:operation name="%1"><soap:operation soapAction="%2" style="document"/>)"
                                  R"(<wsdl:input><soap:body use="literal"/></wsdl:input>)"
                                  R"(<wsdl:output><soap:body use="literal"/></wsdl:output></wsdl:operation>)")
                       .arg(op, accionDe(op));
    }
    // %1 is the namespace, used both as the target and as the tns prefix; %6 is the address
    // clients post to.
    return QStringLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" )"
               R"(xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:s="http://www.w3.org/2001/XMLSchema" )"
               R"(xmlns:tns="%1" targetNamespace="%1">)"
               R"(<wsdl:types><s:schema elementFormDefault="qualified" targetNamespace="%1">%2</s:schema></wsdl:types>)"
               R"(%3<wsdl:portType name="LoyaltySoap">%4</wsdl:portType>)"
               R"(<wsdl:binding name="LoyaltySoap" type="tns:LoyaltySoap">)"
               R"(<soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>%5</wsdl:binding>)"
               R"(<wsdl:service name="Loyalty"><wsdl:port name="LoyaltySoap" binding="tns:LoyaltySoap">)"
               R"(<soap:address location="%6"/></wsdl:port></wsdl:service></wsdl:definitions>)")
        .arg(QString::fromLatin1(ServicioLealtadDePrueba::kEspacio), tipos, mensajes, operaciones, enlaces, direccion)
        .toUtf8();
}

// Any status not listed, not only 500, reads "Internal Server Error".
QByteArray frase(int estado)
{
    switch (estado) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Internal Server Error";
    }
}

} // namespace

ServicioLealtadDePrueba::ServicioLealtadDePrueba(const QString& llave, const QString& prefijo)
    : tarjetas_(llave, prefijo), servidor_(new QTcpServer(this))
{
    // Sockets are parented to the service so any still open go with it; a disconnected socket
    // deletes itself.
    connect(servidor_, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal may announce several.
        while (QTcpSocket* socket = servidor_->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

ServicioLealtadDePrueba::~ServicioLealtadDePrueba() = default;

bool ServicioLealtadDePrueba::escuchar(quint16 puerto)
{
    // Binds to the loopback interface only. Port 0 lets the system choose, and puerto() then
    // reports the choice.
    return servidor_->listen(QHostAddress::LocalHost, puerto);
}

void ServicioLealtadDePrueba::detener()
{
    servidor_->close();
}

quint16 ServicioLealtadDePrueba::puerto() const
{
    return servidor_->serverPort();
}

QString ServicioLealtadDePrueba::urlDescripcion() const
{
    return QStringLiteral("http://127.0.0.1:%1/Loyalty?wsdl").arg(puerto());
}

void ServicioLealtadDePrueba::responderTalCual(const QString& texto)
{
    // The canned text replaces tarjetas_'s answer for the next valid call only; the envelope and
    // action checks still apply.
    guionLlamadas_.push_back({Guion::Tipo::TalCual, texto, {}});
}

ServicioLealtadDePrueba::Guion ServicioLealtadDePrueba::guionDe(Falla falla, std::chrono::milliseconds demora)
{
    switch (falla) {
    case Falla::Http500:
        return {Guion::Tipo::Http500, {}, demora};
    case Falla::FallaSoap:
        return {Guion::Tipo::FallaSoap, {}, demora};
    case Falla::Demora:
        break;
    }
    // Demora, and any value the switch does not return for, becomes a delayed normal answer.
    return {Guion::Tipo::Demora, {}, demora};
}

void ServicioLealtadDePrueba::fallarLlamada(Falla falla, std::chrono::milliseconds demora)
{
    guionLlamadas_.push_back(guionDe(falla, demora));
}

void ServicioLealtadDePrueba::fallarDescripcion(Falla falla, int veces, std::chrono::milliseconds demora)
{
    // A count of zero or less queues nothing.
    for (int i = 0; i < veces; ++i)
        guionDescripciones_.push_back(guionDe(falla, demora));
}

// A whole request (headers and the body its Content-Length announces) is
// read at once; until then the bytes wait in the socket.
void ServicioLealtadDePrueba::leer(QTcpSocket* socket)
{
    // peek leaves the bytes in the socket, so an incomplete request is parsed again in full on the
    // next readyRead.
    const QByteArray datos = socket->peek(socket->bytesAvailable());
    const qsizetype finEncabezados = datos.indexOf("\r\n\r\n");
    if (finEncabezados < 0)
        return;
    const QList<QByteArray> lineas = datos.left(finEncabezados).split('\n');
    const QList<QByteArray> inicio = lineas.first().trimmed().split(' ');
    // Without a Content-Length header the body is taken as empty.
    qsizetype largo = 0;
    QByteArray accion;
    for (const QByteArray& linea : lineas.mid(1)) {
        const qsizetype dosPuntos = linea.indexOf(':');
        // Header names are compared in lower case, so "SOAPAction" and "soapaction" both match.
        const QByteArray nombre = linea.left(dosPuntos).trimmed().toLower();
        const QByteArray valor = linea.mid(dosPuntos + 1).trimmed();
        if (nombre == "content-length")
            largo = valor.toLongLong();
        else if (nombre == "soapaction")
            accion = valor;
    }
    // For example, headers ending at offset 100 with Content-Length 10 need 114 bytes before
    // anything is consumed.
    if (datos.size() < finEncabezados + 4 + largo)
        return;
    // Consumes exactly this request, so any following bytes stay for the next read.
    socket->read(finEncabezados + 4 + largo);
    if (inicio.size() < 2) {
        enviar(socket, {400, {}});
        return;
    }
    atender(socket, inicio[0], inicio[1], accion, datos.mid(finEncabezados + 4, largo));
}

void ServicioLealtadDePrueba::atender(QTcpSocket* socket, const QByteArray& metodo, const QByteArray& ruta,
                                      const QByteArray& accion, const QByteArray& cuerpo)
{
    // Strips the query, so "/Loyalty?wsdl" and "/Loyalty" reach the same path.
    const QByteArray camino = ruta.left(ruta.indexOf('?') < 0 ? ruta.size() : ruta.indexOf('?'));
    const bool descripcion = metodo == "GET";
    // A wrong path or method gets 404 before any script is taken.
    if (camino != kRuta || (!descripcion && metodo != "POST")) {
        enviar(socket, {404, {}});
        return;
    }
    // The script is taken before the envelope is checked, so a call later refused with 400 still
    // uses up its entry.
    std::deque<Guion>& guiones = descripcion ? guionDescripciones_ : guionLlamadas_;
    std::optional<Guion> guion;
    if (!guiones.empty()) {
        guion = guiones.front();
        guiones.pop_front();
    }
    std::optional<soap::Body> pedido;
    if (descripcion) {
        ++descripciones_;
    } else {
        pedido = soap::readEnvelope(cuerpo);
        // Any readable non-fault envelope is recorded, including one later refused as an unknown
        // operation.
        if (pedido && !pedido->fault)
            peticiones_ << Peticion{pedido->bodyElement, pedido->text};
    }
    if (guion && guion->tipo == Guion::Tipo::Http500) {
        enviar(socket, {500, QByteArrayLiteral("Error interno")});
        return;
    }
    if (guion && guion->tipo == Guion::Tipo::FallaSoap) {
        enviar(socket, {500, soap::faultEnvelope(QStringLiteral("soap:Server"), QStringLiteral("Falla de prueba"))});
        return;
    }
    // The answer is built now, even when its sending is delayed.
    const Respuesta respuesta = descripcion ? this->descripcion() : llamada(accion, pedido, guion);
    if (guion && guion->tipo == Guion::Tipo::Demora) {
        // The timer belongs to the socket, so a socket deleted before it fires simply never gets
        // the answer.
        QTimer::singleShot(guion->demora, socket, [socket, respuesta] { enviar(socket, respuesta); });
        return;
    }
    enviar(socket, respuesta);
}

ServicioLealtadDePrueba::Respuesta ServicioLealtadDePrueba::descripcion() const
{
    return {200, documentoDescripcion(QStringLiteral("http://127.0.0.1:%1/Loyalty").arg(puerto()))};
}

ServicioLealtadDePrueba::Respuesta ServicioLealtadDePrueba::llamada(const QByteArray& accion,
                                                                   const std::optional<soap::Body>& pedido,
                                                                   const std::optional<Guion>& guion)
{
    // An unreadable envelope, or one that is itself a fault, gets a client fault with status 400.
    if (!pedido || pedido->fault)
        return {400, soap::faultEnvelope(QStringLiteral("soap:Client"), QStringLiteral("Sobre invalido"))};
    const QString& operacion = pedido->bodyElement;
    // The element must be a known operation in the service namespace, and the SOAPAction header
    // must be that operation's action in double quotes.
    if (!kOperaciones.contains(operacion) || pedido->bodyNamespace != QLatin1String(kEspacio)
        || accion != '"' + accionDe(operacion).toUtf8() + '"')
        return {500, soap::faultEnvelope(QStringLiteral("soap:Client"), "Operacion desconocida: " + operacion)};
    const QString texto = guion && guion->tipo == Guion::Tipo::TalCual ? guion->texto
                                                                       : tarjetas_.atender(operacion, pedido->text);
    // The text is wrapped as the operation's Response element with its Result child, in the
    // service namespace.
    return {200, soap::envelope(QLatin1String(kEspacio), operacion + "Response", operacion + "Result", texto)};
}

void ServicioLealtadDePrueba::enviar(QTcpSocket* socket, const Respuesta& respuesta)
{
    // A client that has already gone gets nothing written.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(respuesta.estado) + ' ' + frase(respuesta.estado)
                  + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(respuesta.cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + respuesta.cuerpo);
    // Every answer closes the connection, as its Connection header announces, so each request
    // needs a new connection.
    socket->disconnectFromHost();
}

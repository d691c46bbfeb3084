#pragma once

#include "platform/SoapEnvelope.h"
#include "platform/TarjetasLealtadDePrueba.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <optional>

class QTcpServer;
class QTcpSocket;

// A loyalty web service for tests and the demo, on 127.0.0.1 only: it
// serves a description naming the service "Loyalty" at its own address and
// answers "Process", "Register" and "Activate" in SOAP 1.1 envelopes, from
// the cards it keeps. It records every request and can be told how to answer
// the next description fetch or operation call.
class ServicioLealtadDePrueba : public QObject {
public:
    static constexpr auto kEspacio = "urn:lealtad";

    struct Peticion {
        QString operacion;
        QString texto;  // exactly as received, after XML decoding
        bool operator==(const Peticion&) const = default;
    };

    // What the next description fetch or operation call gets instead of the usual answer.
    enum class Falla {
        Http500,    // HTTP 500 with no envelope
        FallaSoap,  // HTTP 500 with a SOAP Fault
        Demora,     // the usual answer, late
    };

    // `llave` and `prefijo` check the transactions' "Hash:", as the station signs them.
    ServicioLealtadDePrueba(const QString& llave, const QString& prefijo);
    ~ServicioLealtadDePrueba() override;

    // Listens on 127.0.0.1 at `puerto` (0: one the system chooses).
    bool escuchar(quint16 puerto = 0);
    // Stops listening: connections are refused.
    void detener();
    quint16 puerto() const;
    // The description's address: http://127.0.0.1:port/Loyalty?wsdl
    QString urlDescripcion() const;

    TarjetasLealtadDePrueba& tarjetas() { return tarjetas_; }

    // The next operation call is answered with `texto`, verbatim.
    void responderTalCual(const QString& texto);
    void fallarLlamada(Falla falla, std::chrono::milliseconds demora = {});
    // The next `veces` description fetches.
    void fallarDescripcion(Falla falla, int veces = 1, std::chrono::milliseconds demora = {});

    const QList<Peticion>& peticiones() const { return peticiones_; }
    int descripcionesServidas() const { return descripciones_; }

private:
    struct Guion {
        enum class Tipo { TalCual, Http500, FallaSoap, Demora } tipo;
        QString texto;
        std::chrono::milliseconds demora{};
    };
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
    };

    static Guion guionDe(Falla falla, std::chrono::milliseconds demora);
    void leer(QTcpSocket* socket);
    void atender(QTcpSocket* socket, const QByteArray& metodo, const QByteArray& ruta, const QByteArray& accion,
                 const QByteArray& cuerpo);
    Respuesta descripcion() const;
    Respuesta llamada(const QByteArray& accion, const std::optional<soap::Body>& pedido,
                      const std::optional<Guion>& guion);
    static void enviar(QTcpSocket* socket, const Respuesta& respuesta);

    TarjetasLealtadDePrueba tarjetas_;
    QTcpServer* servidor_;
    std::deque<Guion> guionLlamadas_;
    std::deque<Guion> guionDescripciones_;
    QList<Peticion> peticiones_;
    int descripciones_ = 0;
};

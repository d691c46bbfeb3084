#pragma once

// Another terminal, on loopback, for the link to talk to: it keeps every byte
// it receives and answers each arrival with a set reply.

#include "core/ctlComCliente.h"

#include <QHostAddress>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

class TerminalDePrueba {
public:
    TerminalDePrueba()
    {
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* conexion = servidor_.nextPendingConnection()) {
                conexion_ = conexion;
                QObject::connect(conexion, &QTcpSocket::readyRead, conexion, [this, conexion] {
                    recibido += conexion->readAll();
                    if (!respuesta.isEmpty())
                        mandar(respuesta);
                });
            }
        });
    }

    // On 127.0.0.1, at a free port.
    bool escuchar() { return servidor_.listen(QHostAddress::LocalHost, 0); }

    // On the terminals' port, at an address of its own in 127.0.0.0/8, so
    // that tests running at once never meet.
    bool escucharEnPuertoDeTerminal()
    {
        for (int intento = 0; intento < 20; ++intento) {
            auto* azar = QRandomGenerator::global();
            const quint32 ip = (127u << 24) | (azar->bounded(1u, 255u) << 16) | (azar->bounded(0u, 256u) << 8) | azar->bounded(1u, 255u);
            if (servidor_.listen(QHostAddress(ip), ctlComCliente::kPuerto))
                return true;
        }
        return false;
    }

    QString direccion() const { return servidor_.serverAddress().toString(); }
    QTcpServer& servidor() { return servidor_; }
    quint16 puerto() const { return servidor_.serverPort(); }

    // Writes to the latest connection now.
    void mandar(const QByteArray& datos)
    {
        conexion_->write(datos);
        conexion_->flush();
    }

    QByteArray respuesta;  // nothing is answered while empty
    QByteArray recibido;

private:
    QTcpServer servidor_;
    QPointer<QTcpSocket> conexion_;
};

#pragma once

// The terminal link: a control that talks to another terminal of the branch
// over TCP. It connects to the terminal's address, sends one message in the
// system's single-byte text, optionally waits for the reply, and disconnects.
// Every wait is bounded and lets the screen's events run meanwhile; one
// exchange at a time. The link only sends: it never listens.
//
// Messages go without length or terminator: a query is "!SQL " and the
// statement, a settings message "!REGEDIT " + name + "|" + value. A reply is
// made of rows of fields, each field followed by "|" and each row ended by CR;
// the first field of a query's reply starts with a status digit ("0" failure).

#include "platform/SocketTcp.h"

#include <QString>
#include <QWidget>

#include <memory>

class ctlComCliente : public QWidget {
    Q_OBJECT

public:
    static constexpr quint16 kPuerto = 7500;

    // Creating the control switches the log on and writes Mandar_Bitacora = "1".
    explicit ctlComCliente(QWidget* parent = nullptr);
    ~ctlComCliente() override;

    // Connects within `TimeEspera` seconds. A failed attempt is followed by
    // another of 3 seconds while `nIntentos` is below 3 (below 2 when the
    // socket refused the request); an attempt that finds the socket not
    // closed only closes it.
    bool ConectarTcp(const QString& IP_Terminal, quint16 puerto = kPuerto, qint16 TimeEspera = 5, qint16 nIntentos = 0);
    // Sends `Datos` unchanged; true when the socket reported the send done
    // within `tmaximo` seconds.
    bool enviar(const QString& Datos, qint16 tmaximo = 10);
    // The latest arrival since the last send, or "0" when none came in time.
    QString respuesta(qint16 TimeEspera = 8);
    // Field `Col` of row `Row` (both from 0) of a reply, or "0" when there is none.
    static QString RecuperaField(const QString& strResult, qint16 Col, qint16 Row);
    // Waits up to a second for a pending reply, then forgets the reply.
    void RefreshBuffer();
    // Connects, sends the command and reads its reply, then disconnects;
    // "0" when any step fails.
    QString Comando(const QString& IP_Terminal, const QString& strCommand, quint16 pPuerto = kPuerto);
    // Runs a query on the terminal: "!SQL " goes in front of `strSQL` (in the
    // caller's text) unless it starts with "!". The status digit of the reply
    // is the result; `ResultString` receives the reply's first field without
    // its first character.
    bool Consulta(const QString& IP_Terminal, QString& strSQL, QString* ResultString = nullptr);
    // Closes the socket; a close that fails writes the socket's state to BANDERAS.
    void Desconectar();
    // Whether a connection to the terminal can be made.
    bool ping(const QString& IP);

    const std::unique_ptr<SocketTcp> tcpclient;

private:
    QString respuesta_;   // the data of the latest arrival
    bool llegoRespuesta_ = false;
    bool enviado_ = false;
};

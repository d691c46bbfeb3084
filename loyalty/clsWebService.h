#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class SoapClient;

// Hands the loyalty client's messages to the loyalty web service, whose
// description is at the branch's URL_LEALTAD (kalvo.MsURLLealtad), service
// "Loyalty", its default port. An operation on a wrapper that is not
// connected connects again, at most four times in a row, and then gives the
// empty text; a call that fails on a connected wrapper raises SoapError and
// is not retried. It shows and logs nothing.
class clsWebService {
public:
    clsWebService();
    ~clsWebService();
    clsWebService(const clsWebService&) = delete;
    clsWebService& operator=(const clsWebService&) = delete;

    // A new SOAP client each time; sets or clears the connected flag.
    void Conectar();
    QString Process(const QString& mensaje);
    QString Register(const QString& mensaje);
    QString Activate(const QString& mensaje);

private:
    QString llamar(const QString& operacion, const QString& mensaje);

    std::unique_ptr<SoapClient> cliente_;
    bool conectado_ = false;
    qint16 reconexiones_ = 0;
};

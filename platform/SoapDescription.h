#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// What a SOAP 1.1 service description (WSDL) tells a client about one
// service: the address its first port calls and, for each document-style
// operation of that port's binding, what a request carries.
struct SoapOperation {
    QString soapAction;
    QString bodyNamespace;
    QString bodyElement;
    // The one element inside the body element that holds the text; empty
    // when the text stands in the body element itself.
    QString parameter;
};

struct SoapDescription {
    QString address;
    QHash<QString, SoapOperation> operations;
};

// Nothing when the text is no description, names no such service, or the
// service's first port gives no SOAP address.
std::optional<SoapDescription> readSoapDescription(const QByteArray& wsdl, const QString& service);

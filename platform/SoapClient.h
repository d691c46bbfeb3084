#pragma once

#include "platform/SoapDescription.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

// A failed operation call: an HTTP error, a SOAP Fault, a reply that is no
// envelope, or no reply within the bound.
class SoapError : public std::runtime_error {
public:
    explicit SoapError(const QString& description) : std::runtime_error(description.toStdString()) {}
};

// A SOAP 1.1 client over HTTP or HTTPS (certificates verified as Qt does by
// default). It reads the service description at an address, then calls the
// document-style operations of the service's first port, one text in and one
// text out. Every wait is bounded and runs a local event loop that drops
// the user's input, so the screens take none meanwhile; a refused
// connection ends the wait at once.
class SoapClient {
public:
    struct Limits {
        std::chrono::milliseconds connection{5000};  // fetching the description
        std::chrono::milliseconds call{20000};       // one operation call
    };
    static Limits limits();
    // Replaces the bounds and returns the ones it replaces (tests shorten them).
    static Limits setLimits(Limits limits);

    SoapClient();
    ~SoapClient();
    SoapClient(const SoapClient&) = delete;
    SoapClient& operator=(const SoapClient&) = delete;

    // Fetches the description at `url` (http or https): true on HTTP 200 and a
    // description whose `service` gives, on its first port, the address to call.
    bool connect(const QString& url, const QString& service);
    // Posts `text` to the operation and gives the reply's text; throws
    // SoapError when the call fails. Only after a successful connect.
    QString call(const QString& operation, const QString& text);

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    std::optional<SoapDescription> description_;
};

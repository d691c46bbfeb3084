#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// SOAP 1.1 envelopes of document-style operations that carry one text each
// way: the body element (in its namespace) holds the text, directly or in
// one element inside it. Texts are XML-escaped when written and unescaped
// when read.
namespace soap {

// A request or a reply; an empty `parameter` puts the text in the body element itself.
QByteArray envelope(const QString& bodyNamespace, const QString& bodyElement, const QString& parameter,
                    const QString& text);
// A Fault with its code ("soap:Server", "soap:Client") and text.
QByteArray faultEnvelope(const QString& code, const QString& text);

struct Body {
    QString bodyNamespace;
    QString bodyElement;
    QString text;  // the Fault's text when `fault`
    bool fault = false;
};

// Nothing when the bytes are no SOAP 1.1 envelope with an element in its body.
std::optional<Body> readEnvelope(const QByteArray& bytes);

} // namespace soap

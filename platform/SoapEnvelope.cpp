/*
 * Builds and reads SOAP 1.1 envelopes. Requests and Faults both go through write, which wraps what
 * a callback writes in soap:Envelope and soap:Body. readEnvelope parses with parseXml and takes
 * the first element in the Body, which is either a Fault or the operation's body element.
 */
#include "platform/SoapEnvelope.h"

#include "platform/XmlTree.h"

#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QByteArray write(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    // The prefix is declared before the Envelope starts, so it lands on Envelope, and Envelope,
    // Body and Fault all come out with the soap: prefix.
    writer.writeNamespace(kEnvelope, QStringLiteral("soap"));
    writer.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    writer.writeStartElement(kEnvelope, QStringLiteral("Body"));
    body(writer);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

} // namespace

QByteArray soap::envelope(const QString& bodyNamespace, const QString& bodyElement, const QString& parameter,
                          const QString& text)
{
    return write([&](QXmlStreamWriter& writer) {
        // The body element is written unqualified and then given a default namespace, so the inner
        // parameter element falls into that namespace too; with an empty namespace, neither has
        // one.
        writer.writeStartElement(bodyElement);
        if (!bodyNamespace.isEmpty())
            writer.writeDefaultNamespace(bodyNamespace);
        if (parameter.isEmpty())
            writer.writeCharacters(text);
        else
            writer.writeTextElement(parameter, text);
        writer.writeEndElement();
    });
}

QByteArray soap::faultEnvelope(const QString& code, const QString& text)
{
    return write([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(kEnvelope, QStringLiteral("Fault"));
        writer.writeTextElement(QStringLiteral("faultcode"), code);
        writer.writeTextElement(QStringLiteral("faultstring"), text);
        writer.writeEndElement();
    });
}

std::optional<soap::Body> soap::readEnvelope(const QByteArray& bytes)
{
    const std::optional<XmlElement> envelope = parseXml(bytes);
    if (!envelope || envelope->namespaceUri != kEnvelope || envelope->name != QLatin1String("Envelope"))
        return std::nullopt;
    const XmlElement* body = envelope->child(QStringLiteral("Body"), kEnvelope);
    const XmlElement* element = body ? body->firstChild() : nullptr;
    if (!element)
        return std::nullopt;
    Body read;
    if (element->namespaceUri == kEnvelope && element->name == QLatin1String("Fault")) {
        const XmlElement* text = element->child(QStringLiteral("faultstring"));
        read.fault = true;
        // A Fault without a faultstring gives an empty text, still marked as a fault.
        read.text = text ? text->text : QString();
        return read;
    }
    read.bodyNamespace = element->namespaceUri;
    read.bodyElement = element->name;
    const XmlElement* inner = element->firstChild();
    // The first inner element's text is taken whatever its name. For example,
    // <Process><x>abc</x></Process> gives "abc"; without an inner element, the body element's own
    // text is used.
    read.text = inner ? inner->text : element->text;
    return read;
}

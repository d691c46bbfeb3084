/*
 * Reads a WSDL 1.1 document into a SoapDescription. It first checks that the root is
 * wsdl:definitions. Then it finds the named service, takes the soap:address of that service's
 * first port, and follows the port's binding to a port type. For each operation of the binding it
 * looks in the port type for the input message, takes that message's first part, and uses the
 * part's element as the body element. The schema declaration of that element then gives the
 * optional inner parameter. References between sections match on local names only, with their
 * prefixes cut off, except the part's element, which is resolved to a namespace.
 */
#include "platform/SoapDescription.h"

#include "platform/XmlTree.h"

namespace {

const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kSoapBinding = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString kSchema = QStringLiteral("http://www.w3.org/2001/XMLSchema");

QString localName(const QString& qualifiedName)
{
    // indexOf gives -1 when there is no colon, so the +1 keeps the whole name.
    // "tns:LoyaltyBinding" becomes "LoyaltyBinding".
    return qualifiedName.mid(qualifiedName.indexOf(u':') + 1);
}

// The schema element declared as {ns}name among the description's types.
const XmlElement* schemaElement(const XmlElement& definitions, const QString& ns, const QString& name)
{
    const XmlElement* types = definitions.child(QStringLiteral("types"), kWsdl);
    if (!types)
        return nullptr;
    // Schemas with another targetNamespace are skipped; the first matching schema that declares
    // the element wins.
    for (const XmlElement& schema : types->children) {
        if (schema.namespaceUri != kSchema || schema.name != QLatin1String("schema")
            || schema.attribute(QStringLiteral("targetNamespace")) != ns)
            continue;
        if (const XmlElement* element = schema.childNamed(QStringLiteral("element"), name))
            return element;
    }
    return nullptr;
}

// The element inside a wrapper element's sequence; empty when it has none.
QString wrappedParameter(const XmlElement* element)
{
    if (!element)
        return {};
    // Only the first complexType, sequence and inner element are looked at. An element that names
    // its type instead of declaring it inline gives an empty parameter, so its text goes in the
    // body element itself.
    const XmlElement* type = element->child(QStringLiteral("complexType"), kSchema);
    const XmlElement* sequence = type ? type->child(QStringLiteral("sequence"), kSchema) : nullptr;
    const XmlElement* inner = sequence ? sequence->child(QStringLiteral("element"), kSchema) : nullptr;
    return inner ? inner->attribute(QStringLiteral("name")) : QString();
}

// What the body of a request to `operation` carries, from the input message of the port type.
std::optional<SoapOperation> bodyOf(const XmlElement& definitions, const XmlElement* portType,
                                    const QString& operation)
{
    const XmlElement* abstract = portType ? portType->childNamed(QStringLiteral("operation"), operation) : nullptr;
    const XmlElement* input = abstract ? abstract->child(QStringLiteral("input"), kWsdl) : nullptr;
    if (!input)
        return std::nullopt;
    const XmlElement* message = definitions.childNamed(QStringLiteral("message"),
                                                       localName(input->attribute(QStringLiteral("message"))));
    const XmlElement* part = message ? message->child(QStringLiteral("part"), kWsdl) : nullptr;
    // A part that has no element attribute leaves the operation out of the description.
    if (!part || part->attribute(QStringLiteral("element")).isEmpty())
        return std::nullopt;
    const auto [ns, name] = part->resolve(part->attribute(QStringLiteral("element")));
    SoapOperation body;
    body.bodyNamespace = ns;
    body.bodyElement = name;
    body.parameter = wrappedParameter(schemaElement(definitions, ns, name));
    return body;
}

} // namespace

std::optional<SoapDescription> readSoapDescription(const QByteArray& wsdl, const QString& service)
{
    const std::optional<XmlElement> definitions = parseXml(wsdl);
    if (!definitions || definitions->namespaceUri != kWsdl || definitions->name != QLatin1String("definitions"))
        return std::nullopt;
    const XmlElement* named = definitions->childNamed(QStringLiteral("service"), service);
    const XmlElement* port = named ? named->child(QStringLiteral("port"), kWsdl) : nullptr;
    const XmlElement* address = port ? port->child(QStringLiteral("address"), kSoapBinding) : nullptr;
    // With no port or no location, the description is rejected as a whole.
    if (!address || address->attribute(QStringLiteral("location")).isEmpty())
        return std::nullopt;

    SoapDescription description;
    description.address = address->attribute(QStringLiteral("location"));
    const XmlElement* binding = definitions->childNamed(QStringLiteral("binding"),
                                                        localName(port->attribute(QStringLiteral("binding"))));
    // With no binding, the description still carries the address but no operations, so connect
    // succeeds and every call then throws for the missing operation.
    if (!binding)
        return description;
    const XmlElement* portType = definitions->childNamed(QStringLiteral("portType"),
                                                         localName(binding->attribute(QStringLiteral("type"))));
    // Binding operations with no matching input or element part are skipped silently. Without a
    // soap:operation, soapAction stays empty.
    for (const XmlElement* operation : binding->childrenNamed(QStringLiteral("operation"))) {
        const QString name = operation->attribute(QStringLiteral("name"));
        std::optional<SoapOperation> body = bodyOf(*definitions, portType, name);
        if (!body)
            continue;
        if (const XmlElement* soap = operation->child(QStringLiteral("operation"), kSoapBinding))
            body->soapAction = soap->attribute(QStringLiteral("soapAction"));
        // QHash::insert replaces an earlier entry with the same name, so the last operation with
        // that name is kept.
        description.operations.insert(name, *body);
    }
    return description;
}

/*
 * Builds an XmlElement tree in one pass of QXmlStreamReader. A stack of open elements grows at
 * each start tag; at each end tag the finished element moves into its parent's children or becomes
 * the root. Each element copies its parent's prefix map and adds its own declarations, so resolve
 * sees every prefix in scope without walking upward. The lookups scan direct children only, return
 * the first match, and give pointers into the tree that hold while it is not changed.
 */
#include "platform/XmlTree.h"

#include <QXmlStreamReader>

const XmlElement* XmlElement::child(const QString& localName, const QString& ns) const
{
    // An empty ns matches any namespace.
    for (const XmlElement& element : children)
        if (element.name == localName && (ns.isEmpty() || element.namespaceUri == ns))
            return &element;
    return nullptr;
}

const XmlElement* XmlElement::childNamed(const QString& localName, const QString& value) const
{
    for (const XmlElement& element : children)
        if (element.name == localName && element.attribute(QStringLiteral("name")) == value)
            return &element;
    return nullptr;
}

QList<const XmlElement*> XmlElement::childrenNamed(const QString& localName) const
{
    QList<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (element.name == localName)
            found << &element;
    return found;
}

std::pair<QString, QString> XmlElement::resolve(const QString& qualifiedName) const
{
    const qsizetype colon = qualifiedName.indexOf(u':');
    // An unprefixed name takes the default namespace, and an undeclared prefix yields an empty
    // namespace. Example: with "tns" bound to urn:a, "tns:Process" gives (urn:a, Process).
    if (colon < 0)
        return {prefixes.value(QString()), qualifiedName};
    return {prefixes.value(qualifiedName.left(colon)), qualifiedName.mid(colon + 1)};
}

std::optional<XmlElement> parseXml(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    QList<XmlElement> open;
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlElement element;
            element.namespaceUri = reader.namespaceUri().toString();
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (attribute.namespaceUri().isEmpty())
                    element.attributes.insert(attribute.name().toString(), attribute.value().toString());
            element.prefixes = open.isEmpty() ? QHash<QString, QString>{} : open.last().prefixes;
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
                element.prefixes.insert(declaration.prefix().toString(), declaration.namespaceUri().toString());
            open << std::move(element);
            break;
        }
        case QXmlStreamReader::EndElement: {
            // The reader reports end tags only for open elements, so the stack is not empty here.
            XmlElement done = open.takeLast();
            if (open.isEmpty())
                root = std::move(done);
            else
                open.last().children << std::move(done);
            break;
        }
        case QXmlStreamReader::Characters:
            // Text split by a comment or a child element is joined, and whitespace between
            // children counts as text too.
            if (!open.isEmpty())
                open.last().text += reader.text();
            break;
        default:
            break;
        }
    }
    // On any reader error the partial tree is dropped.
    if (reader.hasError())
        return std::nullopt;
    return root;
}

#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A small namespace-aware element tree read from an XML document, enough to
// look into a service description and a SOAP envelope.
struct XmlElement {
    QString namespaceUri;
    QString name;  // local name
    QHash<QString, QString> attributes;  // by local name, unqualified
    QList<XmlElement> children;
    QString text;  // the character data directly inside, unescaped
    QHash<QString, QString> prefixes;  // namespace prefixes in scope, "" the default one

    // The first child element with this local name (and namespace, when given).
    const XmlElement* child(const QString& localName, const QString& ns = {}) const;
    // The first child element with this local name whose attribute "name" is `value`.
    const XmlElement* childNamed(const QString& localName, const QString& value) const;
    QList<const XmlElement*> childrenNamed(const QString& localName) const;
    const XmlElement* firstChild() const { return children.isEmpty() ? nullptr : &children.first(); }
    QString attribute(const QString& localName) const { return attributes.value(localName); }

    // A qualified name written in an attribute ("tns:Process"), resolved
    // against the prefixes in scope: (namespace, local name).
    std::pair<QString, QString> resolve(const QString& qualifiedName) const;
};

// The document's root element; nothing when the text is not well-formed XML.
std::optional<XmlElement> parseXml(const QByteArray& document);

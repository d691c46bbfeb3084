#pragma once

#include <QString>

#include <stdexcept>

// The loyalty settings lack the key or the prefix.
class FaltaConfiguracionLealtad : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The digest that signs a loyalty transaction: the upper-case hexadecimal
// HMAC-SHA-256 of the text taken as Windows-1252 bytes. The key is the
// setting LlaveLealtad; the prefix that leads the loyalty digests is the
// setting PrefijoLealtad. Neither appears in the program, the log or the
// database.
class clsHashLealtad {
public:
    // With the key of the settings; throws FaltaConfiguracionLealtad when it is missing or empty.
    clsHashLealtad();
    // With a key of the caller's (the service's side); throws the same on an empty one.
    explicit clsHashLealtad(const QString& llave);

    QString CalcularHash(const QString& texto) const;

    // The setting PrefijoLealtad; empty when it is not set.
    static QString Prefijo();

private:
    QByteArray llave_;
};

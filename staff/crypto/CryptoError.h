#pragma once

#include <QString>

#include <stdexcept>

// A cipher or digest operation that cannot go on (no key, unreadable file).
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
};

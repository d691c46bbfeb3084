#pragma once

#include "staff/crypto/clsCipher.h"

#include <array>

// RC4 (ARCFOUR): the key schedule over every byte of the key text, no
// key-stream bytes dropped, no initial vector. Every call starts the key
// stream from its first byte, so the same text under the same key always
// gives the same form; deciphering is the same operation as enciphering.
//
// A new instance has no key: enciphering before a non-empty key is set (or
// after the empty key is set) throws CryptoError instead of passing the data
// through.
class clsRC4 : public clsCipher {
    Q_OBJECT

public:
    explicit clsRC4(QObject* parent = nullptr) : clsCipher(parent) {}

protected:
    void schedule(const QByteArray& key) override;
    void encipher(QByteArray& bytes) override;
    void decipher(QByteArray& bytes) override { encipher(bytes); }

private:
    std::array<quint8, 256> state_{};
    bool keyed_ = false;
};

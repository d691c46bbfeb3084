#pragma once

#include "staff/crypto/clsCipher.h"

#include <array>

// DES (FIPS 46-3) in CBC mode with an all-zero initial vector.
//
// Enciphering lays the data out as a message before the cipher runs: two
// random whole numbers of 31 bits (4 bytes each), the data length n (4 bytes,
// signed), the n data bytes and zero bytes up to a multiple of 8; all numbers
// least significant byte first. Deciphering gives the data back when the
// length field fits the message (n not negative, 12 to 19 bytes around it);
// when it does not (wrong key, damaged text) it raises no error and leaves
// every deciphered byte in the array, header and padding included;
// LengthFitted() then tells the two apart.
//
// The DES key is the first 8 bytes of the key text, completed with zero bytes:
// the empty key text, which a new instance starts with, is the all-zero key.
// The lowest bit of each key byte (parity) does not count.
class clsDES : public clsCipher {
    Q_OBJECT

public:
    explicit clsDES(QObject* parent = nullptr);

    // Whether the last deciphering found a length field that fits its message.
    bool LengthFitted() const { return lengthFitted_; }

protected:
    void schedule(const QByteArray& key) override;
    void encipher(QByteArray& bytes) override;
    void decipher(QByteArray& bytes) override;

private:
    quint64 cipherBlock(quint64 block, bool forward) const;

    std::array<quint64, 16> roundKeys_{};
    bool lengthFitted_ = false;
};

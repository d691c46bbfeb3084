/*
 * RC4 key scheduling and key stream, with one routine serving both directions.
 */
#include "staff/crypto/clsRC4.h"

#include "staff/crypto/CryptoError.h"

#include <numeric>
#include <utility>

void clsRC4::schedule(const QByteArray& key)
{
    keyed_ = !key.isEmpty();
    if (!keyed_)
        return;
    // The usual key schedule: j wraps modulo 256 through its quint8 type, and the key bytes repeat
    // cyclically.
    std::iota(state_.begin(), state_.end(), 0);
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        j += state_[i] + static_cast<quint8>(key.at(i % key.size()));
        std::swap(state_[i], state_[j]);
    }
}

void clsRC4::encipher(QByteArray& bytes)
{
    if (!keyed_)
        throw CryptoError(QStringLiteral("RC4 sin llave"));
    // Works on a copy, so state_ stays as scheduled for the next call.
    auto state = state_;
    quint8 i = 0;
    quint8 j = 0;
    Pacer pacer(*this, bytes.size());
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        i += 1;
        j += state[i];
        std::swap(state[i], state[j]);
        bytes[k] = char(static_cast<quint8>(bytes.at(k)) ^ state[quint8(state[i] + state[j])]);
        pacer.step(k);
    }
    pacer.finish();
}

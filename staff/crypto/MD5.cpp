/*
 * Computes MD5 incrementally. MD5Init resets the four state words and the byte count, and
 * MD5Update passes bytes to update, which gathers them in buffer_ and runs transform on each full
 * 64-byte block. MD5Final pads and adds the bit count. The two Digest methods run Init, Update,
 * Final and GetValues in that order on the same instance, replacing its state.
 */
#include "staff/crypto/MD5.h"

#include "platform/Ansi.h"
#include "staff/crypto/CryptoError.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint32 kConstants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The zero case avoids a shift by 32, which C++ leaves undefined for a 32-bit value.
quint32 rotateLeft(quint32 value, int bits)
{
    return bits == 0 ? value : value << bits | value >> (32 - bits);
}

} // namespace

void MD5::MD5Init()
{
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    count_ = 0;
}

qint32 MD5::LongLeftRotate(qint32 value, qint32 bits)
{
    // C++'s % keeps the sign of `bits`: 33 gives 1, 32 gives 0, and -3 gives -3, which returns
    // `value` unrotated.
    const qint32 by = bits % 32;
    return by <= 0 ? value : qint32(rotateLeft(quint32(value), by));
}

void MD5::transform(const uchar* block)
{
    quint32 words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = qFromLittleEndian<quint32>(block + 4 * i);
    // Each of the 64 steps moves the registers one place (a takes d, d takes c, c takes b) and
    // puts the new value in b.
    quint32 a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        quint32 mixed;
        int word;
        switch (round) {
        case 0: mixed = (b & c) | (~b & d); word = step; break;
        // Each round picks the message word by its own formula: step 17 reads word (5*17+1)%16 =
        // 6, and step 33 (round 2) reads (3*33+5)%16 = 8.
        case 1: mixed = (d & b) | (~d & c); word = (5 * step + 1) % 16; break;
        case 2: mixed = b ^ c ^ d; word = (3 * step + 5) % 16; break;
        default: mixed = c ^ (b | ~d); word = (7 * step) % 16; break;
        }
        const quint32 sum = a + mixed + kConstants[step] + words[word];
        a = d;
        d = c;
        c = b;
        b = b + rotateLeft(sum, kRotations[round][step % 4]);
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const uchar* bytes, qint64 length)
{
    // Every full block was transformed as it filled, so the bytes waiting in buffer_ are exactly
    // count_ % 64; after 70 bytes, 6 wait.
    qint64 held = static_cast<qint64>(count_ % 64);
    count_ += static_cast<quint64>(length);
    while (length > 0) {
        const qint64 take = std::min<qint64>(64 - held, length);
        std::copy(bytes, bytes + take, buffer_.begin() + held);
        held += take;
        bytes += take;
        length -= take;
        if (held == 64) {
            transform(buffer_.data());
            held = 0;
        }
    }
}

void MD5::MD5Update(qint64 InputLen, const QByteArray& InputBuffer)
{
    const qint64 length = std::clamp<qint64>(InputLen, 0, InputBuffer.size());
    update(reinterpret_cast<const uchar*>(InputBuffer.constData()), length);
}

void MD5::MD5Final()
{
    // The bit count is taken before padding, because the padding's own update calls add to count_.
    const quint64 bits = count_ * 8;
    uchar padding[72] = {0x80};
    const qint64 held = static_cast<qint64>(count_ % 64);
    // Pads with 0x80 and zeros so that 8 bytes remain in the block for the length. With 0 bytes
    // held the padding is 56 bytes; with 60 held it is 120 - 60 = 60 bytes, running into the next
    // block.
    update(padding, held < 56 ? 56 - held : 120 - held);
    uchar length[8];
    qToLittleEndian(bits, length);
    update(length, 8);
}

QString MD5::GetValues() const
{
    QByteArray digest(16, '\0');
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(state_[i], digest.data() + 4 * i);
    return QString::fromLatin1(digest.toHex().toUpper());
}

QString MD5::DigestStrToHexStr(const QString& SourceString)
{
    const QByteArray bytes = Ansi::fromUnicode(SourceString);
    MD5Init();
    MD5Update(bytes.size(), bytes);
    MD5Final();
    return GetValues();
}

QString MD5::DigestFileToHexStr(const QString& Filename)
{
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        throw CryptoError(QStringLiteral("No se puede leer el archivo ") + Filename);
    MD5Init();
    while (!file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            throw CryptoError(QStringLiteral("No se puede leer el archivo ") + Filename);
        MD5Update(piece.size(), piece);
    }
    MD5Final();
    return GetValues();
}

/*
 * Converts between text and Windows-1252 bytes through a 32-entry table for the bytes 80 to 9F
 * hex; every other byte maps to the code point of the same value. Decoding looks each byte up
 * directly, while encoding passes ASCII and A0 to FF straight through and searches the table for
 * the rest.
 */
#include "platform/Ansi.h"

#include <array>

namespace {

// Characters of the codes 80 to 9F hex; the other codes are Latin-1's.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t characterOf(unsigned char byte)
{
    // Example: byte 0x80 reads kHigh[0], while byte 0xE9 becomes U+00E9.
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char16_t(byte);
}

char byteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    // Linear search of the 32 entries; anything not found, such as a lone surrogate, becomes '?'.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == character)
            return char(0x80 + i);
    return '?';
}

} // namespace

namespace Ansi {

QByteArray fromUnicode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        // A surrogate pair gives a single '?' and skips both halves.
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(byteOf(character.unicode()));
    }
    return bytes;
}

QString toUnicode(const QByteArray& bytes)
{
    // Sized once to the byte count, since each byte gives exactly one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(characterOf(static_cast<unsigned char>(bytes.at(i))));
    return text;
}

} // namespace Ansi

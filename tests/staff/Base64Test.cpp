/*
 * Checks the Base64 helpers of clsCipher against Qt's own QByteArray::toBase64. The tests cover
 * the standard vectors in both directions, line breaking of long output, and the decoder's
 * tolerance of breaks, padding and stray characters. They also check that the RC4 class's text
 * output is the Base64 of its plain output. bytesOf supplies fixed byte runs, so each expected
 * value can be rebuilt with Qt instead of being written out.
 */
#include <gtest/gtest.h>

#include "platform/Ansi.h"
#include "staff/crypto/clsRC4.h"

namespace {

// Byte i is i*37+11 cut to a char; because 37 is odd, 256 calls hit every value 0..255 exactly
// once. For example, byte 0 is 11 and byte 1 is 48.
QByteArray bytesOf(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i * 37 + 11));
    return bytes;
}

} // namespace

TEST(Base64, EncodesTheStandardAlphabetWithPadding)
{
    // RFC 4648 test vectors.
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(clsCipher::Encode64(text), encoded);
        EXPECT_EQ(clsCipher::Decode64(encoded), text);
    }
    const QByteArray all = bytesOf(256);
    // 45 bytes encode to 60 characters, under one 76-character line, so the line-breaking encoder
    // must match Qt's unbroken output exactly.
    EXPECT_EQ(clsCipher::EncodeArray64(bytesOf(45)), QString::fromLatin1(bytesOf(45).toBase64()));
    // All 256 byte values decode from Qt's 344-character single-line form.
    EXPECT_EQ(clsCipher::DecodeArray64(QString::fromLatin1(all.toBase64())), all);
    // Ñ is encoded as the one byte 0xD1, not as two UTF-8 bytes: 110100|01 gives symbols 52 and
    // 16, that is "0Q==".
    EXPECT_EQ(clsCipher::Encode64(QStringLiteral("Ñ")), "0Q==");
}

TEST(Base64, BreaksTheLineAfterEvery76thCharacter)
{
    struct Case { int bytes; QStringList lines; };
    const QString crlf = "\r\n";
    // 57 bytes fill exactly 76 characters, and 58, 114, 115 and 171 bytes give 80, 152, 156 and
    // 228 characters, on and around the line boundaries.
    for (const int count : {57, 58, 114, 115, 171}) {
        const QString plain = QString::fromLatin1(bytesOf(count).toBase64());
        const QString encoded = clsCipher::EncodeArray64(bytesOf(count));
        QString expected;
        // Every full 76-character slice gets CRLF after it, but only when the whole text is longer
        // than 76. So 57 bytes get no break, while 114 bytes (two full lines) end with one.
        for (qsizetype start = 0; start < plain.size(); start += 76)
            expected += plain.mid(start, 76) + (start + 76 <= plain.size() && plain.size() > 76 ? crlf : QString());
        EXPECT_EQ(encoded, expected) << count;
    }
    EXPECT_EQ(clsCipher::EncodeArray64(bytesOf(57)).size(), 76);
    EXPECT_FALSE(clsCipher::EncodeArray64(bytesOf(57)).contains(crlf));
    const QString of58 = clsCipher::EncodeArray64(bytesOf(58));
    EXPECT_EQ(of58.indexOf(crlf), 76);
    // 80 characters: one full line, its break, then one padded group of 4.
    EXPECT_EQ(of58.size(), 76 + 2 + 4);
    const QString of114 = clsCipher::EncodeArray64(bytesOf(114));
    EXPECT_EQ(of114.size(), 152 + 4);
    EXPECT_TRUE(of114.endsWith(crlf));
    EXPECT_EQ(of114.count(crlf), 2);
    const QString of115 = clsCipher::EncodeArray64(bytesOf(115));
    // The +4 is two two-character breaks; the last 4 symbols form a short line with nothing after
    // it.
    EXPECT_EQ(of115.size(), 156 + 4);
    EXPECT_EQ(of115.count(crlf), 2);
    EXPECT_FALSE(of115.endsWith(crlf));
}

TEST(Base64, DecodingDropsLineBreaksAndEqualsSignsAnywhere)
{
    const QByteArray data = bytesOf(115);
    const QString encoded = clsCipher::EncodeArray64(data);
    QString flat = encoded;
    flat.remove("\r\n");
    EXPECT_EQ(clsCipher::DecodeArray64(encoded), data);
    EXPECT_EQ(clsCipher::DecodeArray64(flat), data);
    // The = signs and the CRLF are dropped before grouping, leaving Zm9vYmFy.
    EXPECT_EQ(clsCipher::DecodeArray64("Zm=9v\r\nYm=Fy"), QByteArray("foobar"));
    // Only padding and breaks leave no symbols at all, so nothing is decoded.
    EXPECT_TRUE(clsCipher::DecodeArray64("==\r\n=").isEmpty());
    EXPECT_TRUE(clsCipher::Decode64("").isEmpty());
}

TEST(Base64, OddInputDecodesByTheRules)
{
    // 4k + 1 symbols give 3k + 1 bytes, the last one zero.
    EXPECT_EQ(clsCipher::DecodeArray64("Zm9vY"), QByteArray("foo\0", 4));
    EXPECT_EQ(clsCipher::DecodeArray64("Z"), QByteArray("\0", 1));
    // Characters outside the alphabet count as the symbol 0: a space, a lone CR.
    EXPECT_EQ(clsCipher::DecodeArray64("Zm9 "), clsCipher::DecodeArray64("Zm9A"));
    EXPECT_EQ(clsCipher::DecodeArray64("Zm\r9"), clsCipher::DecodeArray64("ZmA9"));
    // A character beyond one byte is looked up by its low eight bits.
    EXPECT_EQ(clsCipher::DecodeArray64(QString(QChar(0x0141)) + "m9v"), clsCipher::DecodeArray64("Am9v"));
}

TEST(Base64, TextFormOfTheCipherIsTheBase64OfItsPlainForm)
{
    clsRC4 rc4;
    rc4.setKey("llave de prueba");
    const QString text = QString(100, QChar('x')) + QStringLiteral("Ñ");
    const QString plain = rc4.EncryptString(text);
    // With true as the third argument, EncryptString must give exactly the Base64 of its default
    // result.
    EXPECT_EQ(rc4.EncryptString(text, {}, true), clsCipher::Encode64(plain));
    EXPECT_EQ(clsCipher::Decode64(clsCipher::Encode64(plain)), plain);
    // The 101 characters stay 101 bytes, so the cipher's plain form keeps one byte per character,
    // Ñ included.
    EXPECT_EQ(Ansi::fromUnicode(plain).size(), text.size());
}

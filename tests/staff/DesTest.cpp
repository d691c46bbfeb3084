/*
 * Checks the clsDES cipher through its byte and text entry points: single deciphered blocks
 * against known answers, chaining across blocks, round trips, key handling, the message's size
 * check, and progress events. Small helpers build keys from hex and run one-shot decipherings or
 * encipher–decipher pairs on fresh objects. The round-trip expectations show that a message is 12
 * leading bytes plus the data, rounded up to whole 8-byte blocks. A failed size check leaves every
 * deciphered byte in place and clears LengthFitted.
 */
#include <gtest/gtest.h>

#include "platform/Ansi.h"
#include "staff/crypto/clsDES.h"

#include <QtEndian>

namespace {

// Hex goes to raw bytes and then through Ansi to a QString, so any byte value can be passed where
// the cipher takes its key as text.
QString keyOf(const char* hex)
{
    return Ansi::toUnicode(QByteArray::fromHex(hex));
}

// Deciphers one raw block: a single block always fails the size check,
// so the deciphered bytes come back as they are.
QByteArray decipherRaw(const char* keyHex, const QByteArray& enciphered)
{
    clsDES des;
    // DecryptByte works on its argument in place, so the input is copied and the copy is returned.
    QByteArray bytes = enciphered;
    des.DecryptByte(bytes, keyOf(keyHex));
    return bytes;
}

// The two halves use separate objects, so only the key given to each call decides whether the data
// comes back.
QByteArray roundTrip(const QString& encipherKey, const QString& decipherKey, const QByteArray& data)
{
    clsDES des;
    QByteArray bytes = data;
    des.EncryptByte(bytes, encipherKey);
    clsDES other;
    other.DecryptByte(bytes, decipherKey);
    return bytes;
}

} // namespace

// A lone block chained from a zero vector deciphers to the plain block output, so single-block
// known answers can be checked directly; the key is printed on a failure.
TEST(Des, KnownAnswers)
{
    struct Case { const char* key; const char* plain; const char* enciphered; };
    const Case cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
        {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"4001010101010101", "0000000000000000", "0EEC1487DD8C26D5"},
        {"1046913489980131", "0000000000000000", "88D55E54F54C97B4"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
        {"0000000000000000", "0000000000000000", "8CA64DE9C1B123A7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decipherRaw(c.key, QByteArray::fromHex(c.enciphered)).toHex().toUpper(), QByteArray(c.plain)) << c.key;
}

TEST(Des, ChainsBlocksFromAZeroVector)
{
    // The CBC example of FIPS 81 under the vector 1234567890ABCDEF: from a zero
    // vector the first block comes back combined with that vector.
    const QByteArray enciphered = QByteArray::fromHex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
    QByteArray plain = decipherRaw("0123456789ABCDEF", enciphered);
    const QByteArray vector = QByteArray::fromHex("1234567890ABCDEF");
    // Only the first block needs the vector removed; each later block chains on the enciphered
    // block before it, which is present in the input.
    for (int i = 0; i < 8; ++i)
        plain[i] = char(plain[i] ^ vector[i]);
    EXPECT_EQ(plain, QByteArray("Now is the time for all "));
}

TEST(Des, RoundTripRestoresTheDataAndSizesTheMessage)
{
    // Lengths cover the empty case, partial blocks and exact block multiples once the 12 leading
    // bytes are added.
    for (const int n : {0, 1, 3, 4, 5, 11, 12, 100}) {
        QByteArray data;
        for (int i = 0; i < n; ++i)
            data.append(char(255 - i));
        clsDES des;
        // The key set here is kept by the object, so the calls below pass none and all use it.
        des.setKey("Llave8ch");
        QByteArray bytes = data;
        des.EncryptByte(bytes);
        // Worked sizes: n=0 gives 19/8*8=16, n=5 gives 24/8*8=24, n=12 gives 31/8*8=24, and n=100
        // gives 119/8*8=112.
        EXPECT_EQ(bytes.size(), (12 + n + 7) / 8 * 8) << n;
        QByteArray again = data;
        des.EncryptByte(again);
        EXPECT_NE(again, bytes) << "random leading bytes, " << n;
        // Both differing encipherings must decipher to the same data under the stored key.
        des.DecryptByte(bytes);
        des.DecryptByte(again);
        EXPECT_EQ(bytes, data) << n;
        EXPECT_EQ(again, data) << n;
    }
}

TEST(Des, KeyIsTheFirstEightBytesCompletedWithZeros)
{
    const QByteArray data("dato de prueba");
    EXPECT_EQ(roundTrip("ABCDEFGHIJKL", "ABCDEFGH", data), data);
    EXPECT_EQ(roundTrip("ABCDEFGH", "ABCDEFGHzz", data), data);
    EXPECT_EQ(roundTrip("abc", QStringLiteral("abc") + QString(5, QChar(0)), data), data);
    // Only the lowest bit of each byte differs: the parity bits do not count.
    EXPECT_EQ(roundTrip("ABCDEFGH", "@CBEDGFI", data), data);
    EXPECT_EQ(roundTrip("", QString(8, QChar(0)), data), data);
    EXPECT_EQ(decipherRaw("", QByteArray::fromHex("8CA64DE9C1B123A7")), QByteArray(8, '\0'));
    EXPECT_NE(roundTrip("ABCDEFGH", "ABCDEFGX", data), data);
}

TEST(Des, FailedSizeCheckLeavesEveryDecipheredByteWithoutError)
{
    // Dropping the first enciphered block leaves a valid chain whose length
    // field is data bytes 4 to 7 of the original, so any length can be tried.
    struct Case { qint32 length; bool valid; };
    // The check accepts a length when (12+length+7)/8*8 equals the 24 remaining bytes. That holds
    // for 5 and 8. It fails for 4, which gives 16, for 13, which gives 32, and for -1.
    const Case cases[] = {{-1, false}, {4, false}, {13, false}, {8, true}, {5, true}};
    for (const Case& c : cases) {
        QByteArray data(20, 'd');
        qToLittleEndian(c.length, data.data() + 4);
        clsDES des;
        des.setKey("clave");
        QByteArray bytes = data;
        des.EncryptByte(bytes);
        ASSERT_EQ(bytes.size(), 32);
        // Dropping the first block shifts the message by 8 bytes, so original data bytes 4 to 7
        // land where the length is read.
        QByteArray shortened = bytes.mid(8);
        des.DecryptByte(shortened);
        EXPECT_EQ(des.LengthFitted(), c.valid) << c.length;
        if (c.valid) {
            EXPECT_EQ(shortened, data.mid(8, c.length)) << c.length;
        } else {
            ASSERT_EQ(shortened.size(), 24) << c.length;
            // On failure nothing is cut: deciphered bytes 8 to 23 are original message bytes 16 to
            // 31, which are data bytes 4 to 19.
            EXPECT_EQ(shortened.mid(8), data.mid(4)) << c.length;
        }
    }
}

TEST(Des, WrongKeyGivesTheRawBytesAndMatchesNoText)
{
    clsDES des;
    const QString stored = des.EncryptString("SECRETO", "llave1", true);
    clsDES other;
    const QString deciphered = other.DecryptString(stored, "llave2", true);
    // SECRETO is 7 bytes, so the message is (12+7+7)/8*8=24 bytes. Under the wrong key the size
    // check fails and all 24 deciphered bytes come back as text.
    EXPECT_EQ(Ansi::fromUnicode(deciphered).size(), 24);
    EXPECT_NE(deciphered, "SECRETO");
    EXPECT_FALSE(other.LengthFitted());
    // The same object succeeds with the right key, so LengthFitted reflects the latest call only.
    EXPECT_EQ(other.DecryptString(stored, "llave1", true), "SECRETO");
    EXPECT_TRUE(other.LengthFitted());
}

TEST(Des, TextFormsKeepEveryCharacterOfTheCodePage)
{
    clsDES des;
    const QString text = QStringLiteral("Contraseña €1");
    const QString base64 = des.EncryptString(text, "LlaveDeSucursal", true);
    // The 13 characters take one byte each in the code page: (12+13+7)/8*8=32 bytes, and 32 bytes
    // of base64 are 4*ceil(32/3)=44 characters.
    EXPECT_EQ(base64.size(), 44); // a message of 32 bytes
    // An empty key reuses the key the object was last given, here the one passed to EncryptString.
    EXPECT_EQ(des.DecryptString(base64, {}, true), text);
    EXPECT_EQ(des.DecryptString(des.EncryptString(text)), text);

    const QString empty = des.EncryptString("", {}, true);
    // Empty text still makes a 16-byte message, which is 24 base64 characters.
    EXPECT_EQ(empty.size(), 24);
    EXPECT_EQ(des.DecryptString(empty, {}, true), "");
}

TEST(Des, DecipheringALengthThatIsNotWholeBlocksStaysInsideTheBytes)
{
    clsDES des;
    QByteArray bytes(13, 'x');
    // Thirteen bytes hold one whole block; only that block is deciphered, and the 5 trailing bytes
    // and the size are left as they were.
    des.DecryptByte(bytes);
    EXPECT_EQ(bytes.size(), 13);
    EXPECT_EQ(bytes.mid(8), QByteArray(5, 'x'));
    QByteArray empty;
    des.DecryptByte(empty);
    EXPECT_TRUE(empty.isEmpty());
    // Base64 input whose decoded length is not whole blocks goes the same way and keeps every
    // byte.
    EXPECT_EQ(Ansi::fromUnicode(des.DecryptString("QUJDREVGR0hJSktMTQ==", {}, true)).size(), 13);
}

TEST(Des, ProgressRunsFromZeroToOneHundred)
{
    clsDES des;
    QList<qint32> seen;
    QObject::connect(&des, &clsCipher::Progress, [&](qint32 percent) { seen.append(percent); });
    QByteArray bytes;
    // Even empty input reports start, middle and end.
    des.EncryptByte(bytes);
    EXPECT_EQ(seen, (QList<qint32>{0, 50, 100}));
    seen.clear();
    des.DecryptByte(bytes);
    EXPECT_EQ(seen, (QList<qint32>{0, 50, 100}));
    seen.clear();
    // Sixteen arbitrary bytes fail the size check, which suppresses the final event.
    QByteArray garbage(16, 'g');
    des.DecryptByte(garbage);
    EXPECT_EQ(seen, (QList<qint32>{0, 50})) << "no final event after a failed size check";
}

/*
 * Checks clsRC4 against fixed key streams and a known plain-text result, and checks its Base64
 * forms and their line breaks. Further tests cover repeatability under the same key, the 256-byte
 * key limit, refusal without a key, Progress signals and file encryption. The key comes from
 * setKey or as a per-call argument; the bool after it asks for Base64 output. Every failing case
 * is either a CryptoError throw or a false return from the file methods.
 */
#include <gtest/gtest.h>

#include "platform/Ansi.h"
#include "staff/crypto/CryptoError.h"
#include "staff/crypto/clsRC4.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Encrypting zero bytes returns the raw key stream, since each output byte is the stream XOR 0.
QByteArray keyStream(const QByteArray& key, int length)
{
    clsRC4 rc4;
    QByteArray bytes(length, '\0');
    rc4.EncryptByte(bytes, Ansi::toUnicode(key));
    return bytes;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Rc4, PublishedKeyStreams)
{
    // RFC 6229 at offsets 0, 16, 240 and 4096.
    struct Case { const char* key; const char* at0; const char* at16; const char* at240; const char* at4096; };
    const Case cases[] = {
        {"0102030405", "b2396305f03dc027ccc3524a0a1118a8", "6982944f18fc82d589c403a47a0d0919",
         "28cb1132c96ce286421dcaadb8b69eae", "ff25b58995996707e51fbdf08b34d875"},
        {"01020304050607", "293f02d47f37c9b633f2af5285feb46b", "e620f1390d19bd84e2e0fd752031afc1",
         "914f02531c9218810df60f67e338154c", "e74b0b9731227fd37c0ec08a47ddd8b8"},
        {"0102030405060708", "97ab8a1bf0afb96132f2f67258da15a8", "8263efdb45c4a18684ef87e6b19e5b09",
         "9636ebc9841926f4f7d1f362bddf6e18", "3fb46e2c8f0f068edce8cdcd7dfc5862"},
        {"0102030405060708090a0b0c0d0e0f10", "9ac7cc9a609d1ef7b2932899cde41b97", "5248c4959014126a6e8a84f11d1a9e1c",
         "065902e4b620f6cc36c8589f66432f2b", "a36a4c301ae8ac13610ccbc12256cacc"},
        {"c109163908ebe51debb46227c6cc8b37641910833222772a", "54b64e6b5a20b5e2ec84593dc7989da7",
         "c135eee237a85465ff97dc03924f45ce", "cfcc922fb4a14ab45d6175aabbf2d201", "e4dd2e98d6960fae0b43545456743391"},
    };
    for (const Case& c : cases) {
        // 4112 = 4096 + 16, just enough to reach the last 16-byte window checked.
        const QByteArray stream = keyStream(QByteArray::fromHex(c.key), 4112);
        EXPECT_EQ(stream.mid(0, 16).toHex(), QByteArray(c.at0)) << c.key;
        EXPECT_EQ(stream.mid(16, 16).toHex(), QByteArray(c.at16)) << c.key;
        EXPECT_EQ(stream.mid(240, 16).toHex(), QByteArray(c.at240)) << c.key;
        EXPECT_EQ(stream.mid(4096, 16).toHex(), QByteArray(c.at4096)) << c.key;
    }
    clsRC4 rc4;
    // Without the Base64 flag the result is raw bytes held as text, and Ansi::fromUnicode turns
    // them back for hex comparison.
    EXPECT_EQ(Ansi::fromUnicode(rc4.EncryptString("Plaintext", "Key")).toHex(), QByteArray("bbf316e8d940af0ad3"));
}

TEST(Rc4, SameTextGivesTheSameFormEveryTime)
{
    clsRC4 first;
    first.setKey("LlaveSucursal");
    // An empty key argument falls back to the key set by setKey. A fresh object given the same key
    // agrees, and a key differing only in case does not.
    const QString form = first.EncryptString(QStringLiteral("ÑABC123"), {}, true);
    EXPECT_EQ(first.EncryptString(QStringLiteral("ÑABC123"), {}, true), form);
    EXPECT_EQ(first.EncryptString(QStringLiteral("ÑABC123"), "LlaveSucursal", true), form);
    clsRC4 second;
    EXPECT_EQ(second.EncryptString(QStringLiteral("ÑABC123"), "LlaveSucursal", true), form);
    EXPECT_NE(second.EncryptString(QStringLiteral("ÑABC123"), "llavesucursal", true), form);
    EXPECT_EQ(second.DecryptString(form, "LlaveSucursal", true), QStringLiteral("ÑABC123"));
}

TEST(Rc4, LengthsOfTheForms)
{
    clsRC4 rc4;
    rc4.setKey("k");
    EXPECT_EQ(rc4.EncryptString(""), "");
    EXPECT_EQ(rc4.EncryptString("", {}, true), "");
    for (const int n : {1, 2, 3, 4, 57, 58, 100}) {
        const QString form = rc4.EncryptString(QString(n, QChar('A')), {}, true);
        QString symbols = form;
        symbols.remove("\r\n");
        // n bytes give ceil(n/3) × 4 symbols; for example 58 gives 20 × 4 = 80.
        EXPECT_EQ(symbols.size(), (n + 2) / 3 * 4) << n;
        // 57 bytes give exactly 76 symbols and no break, while 58 give 80 and one CRLF, so lines
        // break after 76 symbols.
        EXPECT_EQ(form.contains("\r\n"), n >= 58) << n;
    }
}

TEST(Rc4, OnlyTheFirst256KeyBytesCount)
{
    QString longKey;
    for (int i = 0; i < 300; ++i)
        longKey += QChar('a' + i % 26);
    // The same first 256 characters as the long key, with a different tail.
    QString other = longKey.left(256) + "zzzz";
    clsRC4 rc4;
    EXPECT_EQ(rc4.EncryptString("texto", longKey, true), rc4.EncryptString("texto", longKey.left(256), true));
    EXPECT_EQ(rc4.EncryptString("texto", other, true), rc4.EncryptString("texto", longKey.left(256), true));
}

TEST(Rc4, WithoutAKeyNothingPassesThrough)
{
    clsRC4 rc4;
    QByteArray bytes("abc");
    EXPECT_THROW(rc4.EncryptByte(bytes), CryptoError);
    // The buffer is untouched after the throw, so no output under a missing key is written.
    EXPECT_EQ(bytes, QByteArray("abc"));
    EXPECT_THROW(rc4.EncryptString("abc", {}, true), CryptoError);
    rc4.setKey("llave");
    // Setting an empty key after a real one leaves the object keyless again.
    rc4.setKey("");
    EXPECT_THROW(rc4.EncryptString("abc"), CryptoError);
}

TEST(Rc4, ProgressOfShortRuns)
{
    clsRC4 rc4;
    rc4.setKey("k");
    QList<qint32> seen;
    QObject::connect(&rc4, &clsCipher::Progress, [&](qint32 percent) { seen.append(percent); });
    QByteArray none;
    rc4.EncryptByte(none);
    // Empty input emits only 100, and one byte emits 0 then 100. 1000 bytes emit 101 values
    // running from 0 to 100.
    EXPECT_EQ(seen, QList<qint32>{100});
    seen.clear();
    QByteArray one("x");
    rc4.EncryptByte(one);
    EXPECT_EQ(seen, (QList<qint32>{0, 100}));
    seen.clear();
    QByteArray many(1000, 'x');
    rc4.EncryptByte(many);
    EXPECT_EQ(seen.size(), 101);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
}

TEST(Rc4, FileForms)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plano.txt");
    const QString sealed = dir.filePath("cifrado.txt");
    const QString back = dir.filePath("vuelta.txt");
    QByteArray content;
    for (int i = 0; i < 200; ++i)
        content.append(char(i));
    writeFile(plain, content);

    clsRC4 rc4;
    // A missing input fails and creates no output file.
    EXPECT_FALSE(rc4.EncryptFile(dir.filePath("falta.txt"), sealed, true, "k"));
    EXPECT_FALSE(QFile::exists(sealed));
    // 200 bytes in Base64 exceed one 76-symbol line, hence the CRLF checked below.
    ASSERT_TRUE(rc4.EncryptFile(plain, sealed, false, "k", true));
    const QByteArray base64 = readFile(sealed);
    EXPECT_TRUE(base64.contains("\r\n"));
    ASSERT_TRUE(rc4.DecryptFile(sealed, back, false, "k", true));
    EXPECT_EQ(readFile(back), content);

    // An existing output is kept without Overwrite and replaced whole with it.
    writeFile(back, "x");
    // The output already exists and Overwrite is false, so decryption fails and the file keeps its
    // content.
    EXPECT_FALSE(rc4.DecryptFile(sealed, back, false, "k", true));
    EXPECT_EQ(readFile(back), QByteArray("x"));
    // The sealed file is first made 500 bytes long, so a 5-byte result proves it is replaced whole
    // rather than partly overwritten.
    writeFile(sealed, QByteArray(500, 'z'));
    writeFile(plain, "corto");
    ASSERT_TRUE(rc4.EncryptFile(plain, sealed, true, "k"));
    EXPECT_EQ(readFile(sealed).size(), 5);
    ASSERT_TRUE(rc4.DecryptFile(sealed, back, true, "k"));
    EXPECT_EQ(readFile(back), QByteArray("corto"));

    writeFile(plain, "");
    // An empty input file fails, as does an object with no key when none is passed.
    EXPECT_FALSE(rc4.EncryptFile(plain, sealed, true, "k"));
    clsRC4 keyless;
    writeFile(plain, "abc");
    EXPECT_FALSE(keyless.EncryptFile(plain, dir.filePath("nuevo.txt"), true));
}

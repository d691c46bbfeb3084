/*
 * Checks that MD5 produces upper-case hex digests of strings and files, compared with fixed values
 * or with Qt's QCryptographicHash. The lengths tested straddle the 64-byte block and its padding,
 * and reach well past 32767 characters. Feeding the same bytes in pieces through MD5Init,
 * MD5Update, MD5Final and GetValues must give the same digest as one call. The tests also cover
 * the registers after init and LongLeftRotate. A missing file makes DigestFileToHexStr throw
 * CryptoError.
 */
#include <gtest/gtest.h>

#include "staff/crypto/CryptoError.h"
#include "staff/crypto/MD5.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString reference(const QByteArray& bytes)
{
    // Qt's digest is hex-encoded and upper-cased to match the class's output format.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QByteArray textOf(int length)
{
    QByteArray text;
    // Letters cycle from A to Z, so a length of 28 gives the alphabet followed by "AB".
    for (int i = 0; i < length; ++i)
        text.append(char('A' + i % 26));
    return text;
}

} // namespace

TEST(Md5, TestSuiteInUpperCase)
{
    const std::pair<QString, QString> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {QString("1234567890").repeated(8), "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    MD5 md5;
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(md5.DigestStrToHexStr(text), digest) << text.toStdString();
    // The same object, reused after the loop, gives the same digest, so no state carries from one
    // call to the next.
    EXPECT_EQ(md5.DigestStrToHexStr("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_NE(md5.DigestStrToHexStr("ABC"), md5.DigestStrToHexStr("abc"));
}

TEST(Md5, LengthsAroundThePaddingBlockAndLongTexts)
{
    // 32,767 characters and far beyond: the length limit is lifted.
    MD5 md5;
    // Under MD5 padding, 55 bytes still fit one block with the length while 56 need two; 64, 120
    // and 128 cross further block bounds.
    for (const int length : {55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 32767, 32768, 100000})
        EXPECT_EQ(md5.DigestStrToHexStr(QString::fromLatin1(textOf(length))), reference(textOf(length))) << length;
    // "Ñ" is hashed as the single byte 0xD1, so text is digested as one byte per character rather
    // than as UTF-8.
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("ÑA")), reference("\xD1" "A"));
}

TEST(Md5, UpdatesInPiecesGiveTheSameDigest)
{
    const QByteArray text = textOf(300);
    MD5 md5;
    md5.MD5Init();
    md5.MD5Update(1, text.left(1));
    md5.MD5Update(70, text.mid(1, 70));
    // The count limits what is fed: of the 229 bytes passed only 10 go in. The total is 1 + 70 +
    // 10 + 219 = 300 bytes.
    md5.MD5Update(10, text.mid(71));  // only the first 10 bytes
    md5.MD5Update(219, text.mid(81));
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), reference(text));
}

TEST(Md5, FilesDigestLikeTextsWithTheSameBytes)
{
    QTemporaryDir dir;
    MD5 md5;
    for (const int length : {0, 64, 128, 1000, 70000}) {
        const QString path = dir.filePath(QString::number(length));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(textOf(length));
        file.close();
        EXPECT_EQ(md5.DigestFileToHexStr(path), reference(textOf(length))) << length;
    }
    EXPECT_THROW(md5.DigestFileToHexStr(dir.filePath("falta")), CryptoError);
}

TEST(Md5, RegistersAndRotation)
{
    MD5 md5;
    md5.MD5Init();
    // Registers are reported as signed 32-bit decimal strings.
    EXPECT_EQ(md5.RegisterA(), "1732584193");
    EXPECT_EQ(md5.RegisterB(), "-271733879");
    EXPECT_EQ(md5.RegisterC(), "-1732584194");
    EXPECT_EQ(md5.RegisterD(), "271733878");
    EXPECT_EQ(MD5::LongLeftRotate(qint32(0x80000001), 1), 3);
    // A rotation by 33 acts as one by 1: 0x80000001 gives 3 either way. By the checks below, a
    // negative amount leaves the value unchanged.
    EXPECT_EQ(MD5::LongLeftRotate(qint32(0x80000001), 33), 3);
    EXPECT_EQ(MD5::LongLeftRotate(0x1234, 0), 0x1234);
    EXPECT_EQ(MD5::LongLeftRotate(0x1234, 32), 0x1234);
    EXPECT_EQ(MD5::LongLeftRotate(0x1234, -3), 0x1234);
    EXPECT_EQ(MD5::LongLeftRotate(0x1234, 4), 0x12340);
}

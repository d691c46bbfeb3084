#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The MD5 message digest (RFC 1321), written as 32 upper-case hexadecimal
// characters. A text is digested one byte per character in Windows-1252
// (characters outside it count as '?'), case as it stands.
//
// Texts and files of any length are taken: the byte count is 64 bits wide,
// as RFC 1321 counts it.
class MD5 {
public:
    MD5() { MD5Init(); }

    // The state words as signed decimal numbers.
    QString RegisterA() const { return QString::number(qint32(state_[0])); }
    QString RegisterB() const { return QString::number(qint32(state_[1])); }
    QString RegisterC() const { return QString::number(qint32(state_[2])); }
    QString RegisterD() const { return QString::number(qint32(state_[3])); }

    // Throws CryptoError when the file cannot be read.
    QString DigestFileToHexStr(const QString& Filename);
    QString DigestStrToHexStr(const QString& SourceString);

    // The digest text of the current state words.
    QString GetValues() const;

    void MD5Init();
    void MD5Final();
    // Takes in the first InputLen bytes of InputBuffer (all of it when it is shorter).
    void MD5Update(qint64 InputLen, const QByteArray& InputBuffer);

    // `value` rotated left by `bits` modulo 32 (a negative remainder rotates nothing).
    static qint32 LongLeftRotate(qint32 value, qint32 bits);

private:
    void update(const uchar* bytes, qint64 length);
    void transform(const uchar* block);

    std::array<quint32, 4> state_{};
    quint64 count_ = 0;
    std::array<uchar, 64> buffer_{};
};

/*
 * Implements what the ciphers share: Base64 in both directions, the Windows-1252 text forms, file
 * forms that read the whole input and write the whole output, key caching and Progress pacing. The
 * text and file methods all end in EncryptByte or DecryptByte, which set the key when one is given
 * and then call the subclass's encipher or decipher.
 */
#include "staff/crypto/clsCipher.h"

#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kLineLength = 76;

// Built at compile time; every byte outside the alphabet keeps the value 0.
constexpr std::array<quint8, 256> symbolValues()
{
    std::array<quint8, 256> values{};
    for (quint8 value = 0; value < 64; ++value)
        values[static_cast<unsigned char>(kAlphabet[value])] = value;
    return values;
}
constexpr std::array<quint8, 256> kValues = symbolValues();

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    // False when the old file cannot be removed, the new one cannot be opened, or not every byte
    // is written.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool mayWrite(const QString& inFile, const QString& outFile, bool overwrite)
{
    // The input must be a regular file, and an existing output blocks the run unless overwrite is
    // true.
    return QFileInfo(inFile).isFile() && (overwrite || !QFileInfo::exists(outFile));
}

} // namespace

QString clsCipher::EncodeArray64(const QByteArray& bytInput)
{
    QString symbols;
    symbols.reserve((bytInput.size() + 2) / 3 * 4);
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytInput.at(i)); };
    for (qsizetype i = 0; i < bytInput.size(); i += 3) {
        const qsizetype left = bytInput.size() - i;
        // Three bytes form 24 bits, with missing ones read as 0. For "Ma" (77, 97) the group is
        // 0x4D6100, which gives symbols 19, 22 and 4 ("TWE") and then one "=".
        const unsigned group = byteAt(i) << 16 | (left > 1 ? byteAt(i + 1) << 8 : 0) | (left > 2 ? byteAt(i + 2) : 0);
        symbols += QLatin1Char(kAlphabet[group >> 18 & 63]);
        symbols += QLatin1Char(kAlphabet[group >> 12 & 63]);
        symbols += left > 1 ? QLatin1Char(kAlphabet[group >> 6 & 63]) : QLatin1Char('=');
        symbols += left > 2 ? QLatin1Char(kAlphabet[group & 63]) : QLatin1Char('=');
    }
    if (symbols.size() <= kLineLength)
        return symbols;
    QString lines;
    lines.reserve(symbols.size() + symbols.size() / kLineLength * 2);
    for (qsizetype start = 0; start < symbols.size(); start += kLineLength) {
        lines += QStringView(symbols).mid(start, kLineLength);
        // A text of 80 symbols becomes 76 symbols, CR LF, then 4; one of exactly 152 symbols ends
        // with CR LF too.
        if (start + kLineLength <= symbols.size())
            lines += QLatin1String("\r\n");
    }
    return lines;
}

QByteArray clsCipher::DecodeArray64(const QString& sInput)
{
    QString symbols = sInput;
    // Padding and line breaks go before grouping, so only the count of real symbols decides the
    // output length.
    symbols.remove(QLatin1String("\r\n")).remove(QLatin1Char('='));
    QByteArray bytes;
    bytes.reserve(symbols.size() / 4 * 3 + 3);
    for (qsizetype i = 0; i < symbols.size(); i += 4) {
        const qsizetype count = std::min<qsizetype>(4, symbols.size() - i);
        if (count == 1) {
            // A lone last symbol gives no byte of its own, only a closing zero.
            bytes.append('\0');
            break;
        }
        unsigned group = 0;
        for (qsizetype k = 0; k < 4; ++k)
            group = group << 6 | (k < count ? kValues[symbols.at(i + k).unicode() & 0xFF] : 0);
        // Four symbols give 3 bytes, three give 2, and two give 1: "TWE" gives 77, 97.
        bytes.append(char(group >> 16));
        if (count > 2)
            bytes.append(char(group >> 8));
        if (count > 3)
            bytes.append(char(group));
    }
    return bytes;
}

QString clsCipher::Encode64(const QString& sInput)
{
    return EncodeArray64(Ansi::fromUnicode(sInput));
}

QString clsCipher::Decode64(const QString& sInput)
{
    return Ansi::toUnicode(DecodeArray64(sInput));
}

void clsCipher::setKey(const QString& New_Value)
{
    // An unchanged key text skips the schedule. Because keyText_ starts empty, setting the empty
    // text on a new instance schedules nothing.
    if (New_Value == keyText_)
        return;
    keyText_ = New_Value;
    schedule(Ansi::fromUnicode(New_Value));
}

void clsCipher::EncryptByte(QByteArray& byteArray, const QString& Key)
{
    if (!Key.isEmpty())
        setKey(Key);
    encipher(byteArray);
}

void clsCipher::DecryptByte(QByteArray& byteArray, const QString& Key)
{
    if (!Key.isEmpty())
        setKey(Key);
    decipher(byteArray);
}

QString clsCipher::EncryptString(const QString& text, const QString& Key, bool OutputIn64)
{
    QByteArray bytes = Ansi::fromUnicode(text);
    EncryptByte(bytes, Key);
    return OutputIn64 ? EncodeArray64(bytes) : Ansi::toUnicode(bytes);
}

QString clsCipher::DecryptString(const QString& text, const QString& Key, bool IsTextIn64)
{
    QByteArray bytes = IsTextIn64 ? DecodeArray64(text) : Ansi::fromUnicode(text);
    DecryptByte(bytes, Key);
    return Ansi::toUnicode(bytes);
}

bool clsCipher::EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                            const QString& Key, bool OutputIn64)
{
    if (!mayWrite(InFile, OutFile, Overwrite))
        return false;
    try {
        QByteArray bytes = readWhole(InFile);
        // An empty or unreadable input file gives false before the cipher runs.
        if (bytes.isEmpty())
            return false;
        EncryptByte(bytes, Key);
        return replaceFile(OutFile, OutputIn64 ? Ansi::fromUnicode(EncodeArray64(bytes)) : bytes);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsCipher::DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                            const QString& Key, bool IsFileIn64)
{
    if (!mayWrite(InFile, OutFile, Overwrite))
        return false;
    try {
        QByteArray bytes = readWhole(InFile);
        if (bytes.isEmpty())
            return false;
        if (IsFileIn64)
            bytes = DecodeArray64(Ansi::toUnicode(bytes));
        DecryptByte(bytes, Key);
        return replaceFile(OutFile, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

void clsCipher::Pacer::step(qint64 position)
{
    if (position < next_)
        return;
    // Percent of positions passed. With a total of 1000, position 0 reports 0 and sets the next
    // threshold to 11; position 11 reports 1 and sets it to 21.
    last_ = static_cast<qint32>(position * 100 / total_);
    // Halves round to the even number (the default rounding mode).
    next_ = static_cast<qint64>(std::nearbyint((last_ + 1) / 100.0 * total_ + 1));
    emit cipher_.Progress(last_);
}

void clsCipher::Pacer::finish()
{
    // The closing 100 is sent only when the last step did not already report it.
    if (last_ != 100)
        emit cipher_.Progress(100);
}

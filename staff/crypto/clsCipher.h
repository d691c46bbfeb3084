#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the two ciphers share: the Base64 routines, the text and file forms
// built on the cipher's own EncryptByte and DecryptByte, the key that is only
// scheduled again when its text changes, and the Progress event.
//
// Text and bytes convert one byte per character in Windows-1252 (platform/Ansi.h).
// Base64 is RFC 4648's standard alphabet with "=" padding; a text longer than
// 76 characters carries CR LF after every 76th character.
class clsCipher : public QObject {
    Q_OBJECT

public:
    // Decoding drops every CR LF pair and every "=" wherever they stand; any
    // other character outside the alphabet counts as the symbol 0.
    static QString Decode64(const QString& sInput);
    static QByteArray DecodeArray64(const QString& sInput);
    static QString Encode64(const QString& sInput);
    static QString EncodeArray64(const QByteArray& bytInput);

    // Both change byteArray in place. A non-empty Key is set first (setKey);
    // an empty one keeps the key set before.
    void EncryptByte(QByteArray& byteArray, const QString& Key = {});
    void DecryptByte(QByteArray& byteArray, const QString& Key = {});

    // Throw CryptoError when the cipher cannot run (see each class).
    QString EncryptString(const QString& text, const QString& Key = {}, bool OutputIn64 = false);
    QString DecryptString(const QString& text, const QString& Key = {}, bool IsTextIn64 = false);

    // True when OutFile was written; false on any failure, and when OutFile
    // exists and Overwrite is false (nothing is written then).
    bool EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                     const QString& Key = {}, bool OutputIn64 = false);
    bool DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite,
                     const QString& Key = {}, bool IsFileIn64 = false);

    // The write-only key: a text equal (case counts) to the one held changes nothing.
    void setKey(const QString& New_Value);

signals:
    // Raised inside EncryptByte and DecryptByte: 0 at the first step, about
    // once per percent after it, and 100 at the end of a run that ends normally.
    void Progress(qint32 Percent);

protected:
    explicit clsCipher(QObject* parent = nullptr) : QObject(parent) {}

    // The cipher's own work on the key text's bytes and on the data.
    virtual void schedule(const QByteArray& key) = 0;
    virtual void encipher(QByteArray& bytes) = 0;
    virtual void decipher(QByteArray& bytes) = 0;

    // Paces the Progress events of one run over `total` positions.
    class Pacer {
    public:
        Pacer(clsCipher& cipher, qint64 total) : cipher_(cipher), total_(total) {}
        void step(qint64 position);
        void finish();

    private:
        clsCipher& cipher_;
        qint64 total_;
        qint64 next_ = 0;
        qint32 last_ = 0;
    };

private:
    QString keyText_;
};

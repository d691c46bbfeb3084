#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The magnetic-stripe reader of a card screen, driven as an OPOS reader:
// open the logical device, claim it, enable the device and its data events;
// each swipe then raises one DataEvent with both track texts readable inside
// it (data events switch themselves off before it is raised).
class CardReader : public QObject {
    Q_OBJECT

public:
    static constexpr qint32 kSuccess = 0;
    static constexpr qint32 kNoSuchDevice = 109;

    // The device a card screen gets: the null reader unless a factory is set.
    static std::unique_ptr<CardReader> create();
    using Factory = std::function<std::unique_ptr<CardReader>()>;
    // Replaces the factory (an empty one restores the null reader) and
    // returns the one it replaces.
    static Factory setFactory(Factory factory);

    // kSuccess when the logical device was opened.
    virtual qint32 Open(const QString& deviceName) = 0;
    virtual void Claim(qint32 timeoutMs) = 0;
    virtual bool Claimed() const = 0;
    virtual bool DeviceEnabled() const = 0;
    virtual void setDeviceEnabled(bool enabled) = 0;
    virtual void setDataEventEnabled(bool enabled) = 0;
    virtual QString Track1Data() const = 0;
    virtual QString Track2Data() const = 0;
    virtual void Release() = 0;
    virtual void Close() = 0;

signals:
    void DataEvent(qint32 Status);
    void DirectIOEvent(qint32 EventNumber, qint32 Data, const QString& Text);
    void ErrorEvent(qint32 ResultCode, qint32 ResultCodeExtended, qint32 ErrorLocus, qint32 ErrorResponse);

protected:
    explicit CardReader(QObject* parent = nullptr) : QObject(parent) {}
};

// The logical device of every card screen.
inline const QString kLectorTarjetas = QStringLiteral("MCRST");

// Arming when a screen activates (access screen, card assignment,
// customer card): DeviceEnabled true when it reads false; Open; when that
// succeeds, Claim with 100 ms and, once Claimed, DataEventEnabled true;
// then DeviceEnabled true whatever the Open gave.
void armCardReaderOnActivation(CardReader& reader);

// Arming when a screen loads (permission prompt, server search):
// DeviceEnabled false; Open; when that succeeds, Claim with 100 ms and,
// once Claimed, DataEventEnabled and DeviceEnabled true.
void armCardReaderOnLoad(CardReader& reader);

#pragma once

#include "platform/CardReader.h"

#include <QStringList>

// A reader for tests: it records every call in order, opens and claims as
// told, and delivers swipes and events on demand.
class TestCardReader : public CardReader {
    Q_OBJECT

public:
    using CardReader::CardReader;

    // What Open returns and whether a Claim succeeds.
    qint32 openResult = kSuccess;
    bool claimSucceeds = true;

    // "Open MCRST", "Claim 100", "DeviceEnabled true", "DataEventEnabled false",
    // "Release", "Close".
    QStringList calls;

    bool isDataEventEnabled() const { return dataEventEnabled_; }

    // One swipe: when the device is claimed and enabled with data events on,
    // the tracks are stored, data events switch off and DataEvent is raised.
    // Returns whether it was raised.
    bool swipe(const QString& track1, const QString& track2);
    void raiseDirectIO(qint32 eventNumber, qint32 data, const QString& text);
    void raiseError(qint32 resultCode, qint32 resultCodeExtended, qint32 errorLocus, qint32 errorResponse);

    qint32 Open(const QString& deviceName) override;
    void Claim(qint32 timeoutMs) override;
    bool Claimed() const override { return claimed_; }
    bool DeviceEnabled() const override { return deviceEnabled_; }
    void setDeviceEnabled(bool enabled) override;
    void setDataEventEnabled(bool enabled) override;
    QString Track1Data() const override { return track1_; }
    QString Track2Data() const override { return track2_; }
    void Release() override;
    void Close() override;

private:
    bool opened_ = false;
    bool claimed_ = false;
    bool deviceEnabled_ = false;
    bool dataEventEnabled_ = false;
    QString track1_;
    QString track2_;
};

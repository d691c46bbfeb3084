#pragma once

#include "platform/CardReader.h"

// No reader device: Open fails, so the card screens take swipes only from a
// keyboard-wedge reader, which types them into the screen.
class NullCardReader : public CardReader {
public:
    using CardReader::CardReader;

    qint32 Open(const QString&) override { return kNoSuchDevice; }
    void Claim(qint32) override {}
    bool Claimed() const override { return false; }
    bool DeviceEnabled() const override { return deviceEnabled_; }
    void setDeviceEnabled(bool enabled) override { deviceEnabled_ = enabled; }
    void setDataEventEnabled(bool) override {}
    QString Track1Data() const override { return {}; }
    QString Track2Data() const override { return {}; }
    void Release() override {}
    void Close() override {}

private:
    bool deviceEnabled_ = false;
};

/*
 * Stands in for the card reader in tests. Each call appends a line to calls, and opened_, claimed_
 * and the two enable flags follow those calls, so swipe delivers data only in the state a device
 * would. The raise methods emit their events whatever the state.
 */
#include "platform/TestCardReader.h"

namespace {

QString onOff(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

qint32 TestCardReader::Open(const QString& deviceName)
{
    calls << QStringLiteral("Open ") + deviceName;
    // Any result other than kSuccess leaves the reader unopened, so a later Claim fails too.
    opened_ = openResult == kSuccess;
    return openResult;
}

void TestCardReader::Claim(qint32 timeoutMs)
{
    calls << QStringLiteral("Claim ") + QString::number(timeoutMs);
    // A claim needs an earlier successful Open as well as claimSucceeds.
    claimed_ = opened_ && claimSucceeds;
}

void TestCardReader::setDeviceEnabled(bool enabled)
{
    calls << QStringLiteral("DeviceEnabled ") + onOff(enabled);
    deviceEnabled_ = enabled;
}

void TestCardReader::setDataEventEnabled(bool enabled)
{
    calls << QStringLiteral("DataEventEnabled ") + onOff(enabled);
    dataEventEnabled_ = enabled;
}

void TestCardReader::Release()
{
    calls << QStringLiteral("Release");
    // Release leaves the enable flags as they are.
    claimed_ = false;
}

void TestCardReader::Close()
{
    calls << QStringLiteral("Close");
    opened_ = false;
    claimed_ = false;
}

bool TestCardReader::swipe(const QString& track1, const QString& track2)
{
    if (!claimed_ || !deviceEnabled_ || !dataEventEnabled_)
        return false;
    track1_ = track1;
    track2_ = track2;
    // Data events switch off after each swipe, so the code under test must enable them again
    // before the next swipe counts.
    dataEventEnabled_ = false;
    emit DataEvent(0);
    return true;
}

void TestCardReader::raiseDirectIO(qint32 eventNumber, qint32 data, const QString& text)
{
    emit DirectIOEvent(eventNumber, data, text);
}

void TestCardReader::raiseError(qint32 resultCode, qint32 resultCodeExtended, qint32 errorLocus, qint32 errorResponse)
{
    emit ErrorEvent(resultCode, resultCodeExtended, errorLocus, errorResponse);
}

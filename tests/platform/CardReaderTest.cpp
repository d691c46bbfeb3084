/*
 * Tests CardReader and the two routines screens use to arm it. With no device attached, create()
 * gives a reader that cannot open, and setFactory swaps in the device that screens receive. Each
 * case runs armCardReaderOnActivation and armCardReaderOnLoad against a TestCardReader and
 * compares the recorded call sequences. The fake also drives swipes, direct IO and error events
 * into the connected slots.
 */
#include <gtest/gtest.h>

#include "platform/CardReader.h"
#include "platform/TestCardReader.h"

namespace {

// One arming scenario: the Open result and Claim outcome the fake gives, the calls each routine is
// expected to record, and whether a swipe then gets through.
struct ArmingCase {
    const char* name;
    qint32 openResult;
    bool claimSucceeds;
    QStringList activationCalls;
    QStringList loadCalls;
    bool delivers;
};

} // namespace

TEST(CardReader, WithoutADeviceOpenFailsAndNothingIsClaimed)
{
    const auto reader = CardReader::create();
    EXPECT_NE(reader->Open(kLectorTarjetas), CardReader::kSuccess);
    reader->Claim(100);
    EXPECT_FALSE(reader->Claimed());
    // Arming still leaves the device enabled when Open failed, but nothing gets claimed.
    armCardReaderOnActivation(*reader);
    EXPECT_TRUE(reader->DeviceEnabled());
    EXPECT_FALSE(reader->Claimed());
}

TEST(CardReader, FactoryHandsScreensTheInjectedDevice)
{
    TestCardReader* made = nullptr;
    // setFactory returns the factory it replaces, which is put back below so later tests get the
    // default reader again.
    const auto previous = CardReader::setFactory([&] {
        auto reader = std::make_unique<TestCardReader>();
        made = reader.get();
        return reader;
    });
    const auto reader = CardReader::create();
    EXPECT_EQ(reader.get(), made);
    CardReader::setFactory(previous);
    EXPECT_EQ(dynamic_cast<TestCardReader*>(CardReader::create().get()), nullptr);
}

TEST(CardReader, ArmingSequences)
{
    // Activation enables the device both first and last, while loading starts by disabling it and
    // enables it only after a successful Claim. A failed Open stops before Claim, and a failed
    // Claim stops before data events are switched on; in both cases no swipe gets through.
    const ArmingCase cases[] = {
        {"claimed", CardReader::kSuccess, true,
         {"DeviceEnabled true", "Open MCRST", "Claim 100", "DataEventEnabled true", "DeviceEnabled true"},
         {"DeviceEnabled false", "Open MCRST", "Claim 100", "DataEventEnabled true", "DeviceEnabled true"}, true},
        {"open fails: no claim", CardReader::kNoSuchDevice, true,
         {"DeviceEnabled true", "Open MCRST", "DeviceEnabled true"},
         {"DeviceEnabled false", "Open MCRST"}, false},
        {"claim fails: data events stay off", CardReader::kSuccess, false,
         {"DeviceEnabled true", "Open MCRST", "Claim 100", "DeviceEnabled true"},
         {"DeviceEnabled false", "Open MCRST", "Claim 100"}, false},
    };
    for (const ArmingCase& c : cases) {
        TestCardReader onActivation;
        onActivation.openResult = c.openResult;
        onActivation.claimSucceeds = c.claimSucceeds;
        armCardReaderOnActivation(onActivation);
        EXPECT_EQ(onActivation.calls, c.activationCalls) << c.name;
        EXPECT_EQ(onActivation.isDataEventEnabled(), c.delivers) << c.name;
        EXPECT_EQ(onActivation.swipe("A", "B"), c.delivers) << c.name;

        TestCardReader onLoad;
        onLoad.openResult = c.openResult;
        onLoad.claimSucceeds = c.claimSucceeds;
        armCardReaderOnLoad(onLoad);
        EXPECT_EQ(onLoad.calls, c.loadCalls) << c.name;
        EXPECT_EQ(onLoad.swipe("A", "B"), c.delivers) << c.name;
    }

    // Clearing drops the setDeviceEnabled record, so this shows that activation skips its first
    // enable when the device is already on.
    TestCardReader alreadyEnabled;
    alreadyEnabled.setDeviceEnabled(true);
    alreadyEnabled.calls.clear();
    armCardReaderOnActivation(alreadyEnabled);
    EXPECT_EQ(alreadyEnabled.calls.first(), "Open MCRST");
}

TEST(CardReader, EachSwipeRaisesOneDataEventWithBothTracks)
{
    TestCardReader reader;
    armCardReaderOnActivation(reader);
    QStringList swipes;
    bool reEnable = false;
    QObject::connect(&reader, &CardReader::DataEvent, [&](qint32) {
        // Data events are already off inside the handler, so each swipe yields one event until
        // something re-enables them.
        EXPECT_FALSE(reader.isDataEventEnabled());
        swipes << reader.Track1Data() + "|" + reader.Track2Data();
        if (reEnable)
            reader.setDataEventEnabled(true);
    });
    EXPECT_TRUE(reader.swipe("PISTA1", "PISTA2"));
    EXPECT_FALSE(reader.swipe("OTRA1", "OTRA2")) << "data events switched themselves off";
    reader.setDataEventEnabled(true);
    // From here on the handler re-enables events itself, so back-to-back swipes all arrive.
    reEnable = true;
    EXPECT_TRUE(reader.swipe("X1", "X2"));
    EXPECT_TRUE(reader.swipe("Y1", "Y2"));
    EXPECT_EQ(swipes, (QStringList{"PISTA1|PISTA2", "X1|X2", "Y1|Y2"}));

    // After Release no swipe gets through, and Release is the last recorded call.
    reader.Release();
    EXPECT_FALSE(reader.swipe("Z1", "Z2"));
    EXPECT_EQ(reader.calls.last(), "Release");
}

TEST(CardReader, DirectIoAndErrorEventsReachTheScreen)
{
    TestCardReader reader;
    QString directIo;
    qint32 errorResponse = 0;
    QObject::connect(&reader, &CardReader::DirectIOEvent,
                     [&](qint32 number, qint32 data, const QString& text) {
                         directIo = QString("%1 %2 %3").arg(number).arg(data).arg(text);
                     });
    QObject::connect(&reader, &CardReader::ErrorEvent,
                     [&](qint32, qint32, qint32, qint32 response) { errorResponse = response; });
    // The error's last argument reaches the slot as its response, here 12.
    reader.raiseDirectIO(7, 3, "lectura");
    reader.raiseError(111, 0, 1, 12);
    EXPECT_EQ(directIo, "7 3 lectura");
    EXPECT_EQ(errorResponse, 12);
}

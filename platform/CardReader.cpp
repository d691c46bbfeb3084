/*
 * Builds card readers through a replaceable factory that falls back to NullCardReader. It also
 * arms a reader in the two orders that card screens use; both open kLectorTarjetas and claim it
 * with a 100 ms timeout.
 */
#include "platform/CardReader.h"

#include "platform/NullCardReader.h"

namespace {

constexpr qint32 kClaimTimeoutMs = 100;

CardReader::Factory& factory()
{
    static CardReader::Factory current;
    return current;
}

// Open, and on success Claim; true when the device is claimed.
bool openAndClaim(CardReader& reader)
{
    // Any result other than kSuccess, kNoSuchDevice included, skips the claim.
    if (reader.Open(kLectorTarjetas) != CardReader::kSuccess)
        return false;
    reader.Claim(kClaimTimeoutMs);
    // Claim returns nothing, so Claimed is what tells whether it took.
    return reader.Claimed();
}

} // namespace

std::unique_ptr<CardReader> CardReader::create()
{
    if (factory())
        return factory()();
    return std::make_unique<NullCardReader>();
}

CardReader::Factory CardReader::setFactory(Factory replacement)
{
    // The old factory is moved out before the new one moves in, so the caller gets it back intact.
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}

void armCardReaderOnActivation(CardReader& reader)
{
    if (!reader.DeviceEnabled())
        reader.setDeviceEnabled(true);
    if (openAndClaim(reader))
        reader.setDataEventEnabled(true);
    reader.setDeviceEnabled(true);
}

void armCardReaderOnLoad(CardReader& reader)
{
    reader.setDeviceEnabled(false);
    if (openAndClaim(reader)) {
        reader.setDataEventEnabled(true);
        reader.setDeviceEnabled(true);
    }
}

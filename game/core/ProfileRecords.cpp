/*
 * Both waits are the stored timestamp minus the clock at the call, so they shrink between calls.
 */
#include "game/core/ProfileRecords.h"

#include "game/core/Utils.h"

namespace hm::game {

std::int64_t FreeChestData::GetRemainingTime() const { return openTimestamp - Utils::getSystemTimestamp(); }

std::int64_t SubscriptionData::GetRemainingTimeToClaim() const {
    return claimTimestamp - Utils::getSystemTimestamp();
}

} // namespace hm::game

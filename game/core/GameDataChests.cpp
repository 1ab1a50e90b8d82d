// The profile's chest side: free-chest records, hunter-point goals and the other reward tracks.
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {
// Handed out by reference when no profile is loaded. It has static storage, so the reference stays
// valid after the call.
std::vector<FreeChestData> g_noFreeChests;
std::vector<std::string> g_noClaimedRewards;
} // namespace

std::vector<FreeChestData>& GameData::GetFreeChests() {
    if (!_playerData) {
        // Callers get a mutable reference, so anything one of them added to the fallback is
        // dropped before the next one sees it.
        g_noFreeChests.clear();
        return g_noFreeChests;
    }
    return _playerData->freeChests;
}

bool GameData::IsFreeChestAvailable() const {
    if (!_playerData) return false;
    for (const FreeChestData& chest : _playerData->freeChests)
        if (!chest.isOpened && chest.GetRemainingTime() <= 0) return true;
    return false;
}

// Seconds until the next unopened chest is ready. Chests that are already ready are skipped, so 0
// means nothing is being waited for; IsFreeChestAvailable tells whether one can be opened now.
// Unopened chests with 300, -5 and 120 seconds left give 120.
std::int64_t GameData::GetClosestFreeChestInSeconds() const {
    if (!_playerData) return 0;
    std::int64_t result = 0;
    for (const FreeChestData& chest : _playerData->freeChests) {
        if (chest.isOpened) continue;
        const std::int64_t r = chest.GetRemainingTime();
        if (r <= 0) continue;
        // Zero can serve as the mark for "none found yet" because only positive times reach this
        // line.
        if (result == 0 || r < result) result = r;
    }
    return result;
}

int GameData::GetTotalFreeChests() const { return _playerData ? _playerData->totalFreeChests : 0; }
void GameData::IncreaseTotalFreeChests() {
    // The counter stops at the top of the int range, since a signed overflow would be undefined.
    if (_playerData && _playerData->totalFreeChests < std::numeric_limits<std::int32_t>::max())
        _playerData->totalFreeChests += 1;
}
void GameData::ResetTotalFreeChests() {
    if (_playerData) _playerData->totalFreeChests = 0;
}

int GameData::GetCurrentHunterGoalIndex() const { return _playerData ? _playerData->currentHunterGoalIndex : 0; }
void GameData::SetCurrentHunterGoalIndex(int value) {
    if (!_playerData) return;
    _playerData->currentHunterGoalIndex = value;
    // Invoked after the store, so a listener that reads the index back gets the new one. Setting
    // the same value again still notifies.
    onHunterPointsGoalChanged.invoke(value);
}

int GameData::GetMissionHunterPointsReward(int missionHunterPoints) const {
    // The number of completed missions serves as the difficulty at which the two-argument overload
    // reads the multiplier curve.
    return GetMissionHunterPointsReward(missionHunterPoints, GetCompleteMissionCount());
}

int GameData::GetClaimedCampaignChestsAmount() const { return _playerData ? _playerData->ClaimedCampaignChestsAmount : 0; }
void GameData::SetClaimedCampaignChestsAmount(int amount) {
    if (_playerData) _playerData->ClaimedCampaignChestsAmount = amount;
}

std::vector<std::string>& GameData::GetClaimedAppsFlyerRewards() {
    if (!_playerData) {
        g_noClaimedRewards.clear();
        return g_noClaimedRewards;
    }
    return _playerData->appsFlyerClaimedRewards;
}
void GameData::AddClaimedAppsFlyerReward(const std::string& rewardHash) {
    // Duplicates are not filtered: adding the same hash twice leaves two entries.
    if (_playerData) _playerData->appsFlyerClaimedRewards.push_back(rewardHash);
}

int GameData::GetLastDailyReward() const { return _playerData ? _playerData->lastDailyReward : 0; }
std::int64_t GameData::GetLastDailyRewardTimestap() const { return _playerData ? _playerData->lastDailyRewardTimestap : 0; }
int GameData::GetLastDailyRewardEndedTimes() const { return _playerData ? _playerData->dailyRewardsEndedTimes : 0; }

} // namespace hm::game

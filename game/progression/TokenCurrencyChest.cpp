/*
 * Keeps a chest's reward table, weights and prices in step with the remote values and answers what
 * the chest holds at the moment. An amount getter asks rowInForce, which picks a key (mission or
 * rank), finds the last row whose threshold the key reaches and hands that row back for scaling.
 * The index found is cached per mode, so updateVariables has to forget both cached keys whenever
 * it may replace the rows.
 */
#include "game/progression/TokenCurrencyChest.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/mission/LevelController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void TokenCurrencyChest::onLoaded() {
    if (Utils::isSwrveInitializedAndDownloadedResources()) updateVariables();
    if (!Engine::tryInstance()) return;
    // Held weakly: the notification lives with the engine and must not reach a chest that is gone.
    Ref<TokenCurrencyChest> self(this);
    // The handler is added once per load and not removed here; once the chest is gone, self.get()
    // yields null and the call does nothing.
    SceneManager::activeSceneChanged().add([self](Scene, Scene) {
        if (TokenCurrencyChest* chest = self.get()) chest->updateVariables();
    });
}

void TokenCurrencyChest::updateVariables() {
    // Key -1 marks a cache as empty. Without this reset, an index computed for the old rows would
    // be returned for the new ones.
    cachedPlayerLevel = -1;
    cachedPlanetNumber = -1;
    const std::string resource = "Chest_" + name();
    const auto levels = SWRVE::GetResourceAttributeArray<int>(resource, "DrovanLevel", {});
    const auto planets = SWRVE::GetResourceAttributeArray<int>(resource, "PlanetNumber", {});
    const auto cards = SWRVE::GetResourceAttributeArray<int>(resource, "DisplayedCardsAmount", {});
    const auto coins = SWRVE::GetResourceAttributeArray<int>(resource, "CoinsAmount", {});
    const auto tokens = SWRVE::GetResourceAttributeArray<int>(resource, "TotalTokenAmount", {});
    // Either threshold list may be short or absent, as its gaps become -1, but the three amount
    // lists must match the longer one exactly. With 3 rank levels, no planets and 3 of each
    // amount, three rows without mission thresholds result; with only 2 coin values the whole
    // table is refused rather than partly applied.
    const std::size_t n = std::max(levels.size(), planets.size());
    if (n > 0 && cards.size() == n && coins.size() == n && tokens.size() == n) {
        std::vector<ChestRewardScalling> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            rows[i].DrovanLevel = i < levels.size() ? levels[i] : -1;
            rows[i].PlanetNumber = i < planets.size() ? planets[i] : -1;
            rows[i].DisplayedCardsAmount = cards[i];
            rows[i].CoinsAmount = coins[i];
            rows[i].TotalTokenAmount = tokens[i];
        }
        RewardsScalling = std::move(rows);
    } else if (n > 0 || !cards.empty() || !coins.empty() || !tokens.empty()) {
        Debug::logWarning("Chest " + name() + ": the remote reward lists differ in length; the chest's own rows stay");
    }
    // The current value is passed as the default and the result is stored over it, so a later call
    // starts from what this one left, not from the value the asset was loaded with.
    CommonTokenFrequency = SWRVE::GetResourceAttribute<float>(resource, "CommonTokenFrequency", CommonTokenFrequency);
    RareTokenFrequency = SWRVE::GetResourceAttribute<float>(resource, "RareTokenFrequency", RareTokenFrequency);
    EpicTokenFrequency = SWRVE::GetResourceAttribute<float>(resource, "EpicTokenFrequency", EpicTokenFrequency);
    GalacticTokenFrequency =
        SWRVE::GetResourceAttribute<float>(resource, "GalacticTokenFrequency", GalacticTokenFrequency);
    GemsCost = SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopItems", "GemsCost" + name(), GemsCost);
    CoinsCost = SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopItems", "CoinsCost" + name(), CoinsCost);
}

// Values below 1 are raised to 1, so the multiplier can increase a reward but not cut it.
void TokenCurrencyChest::SetRewardsMultiplier(float value) { _rewardsMultiplier = std::max(1.0f, value); }

bool TokenCurrencyChest::usesMissionRows() const {
    // The first row speaks for the whole table: if its PlanetNumber is 0 or -1, rank levels are
    // used even during a mission.
    return LevelController::Instance() != nullptr && !RewardsScalling.empty() && RewardsScalling.front().PlanetNumber > 0;
}

int TokenCurrencyChest::missionKey() {
    const GameData* gd = GameData::Instance();
    if (!gd) return 0;
    return gd->IsSessionStartedByCityMap() ? gd->GetCompleteMissionCount() : gd->getSessionLevel() + 1;
}

int TokenCurrencyChest::getScallingIndex() {
    if (usesMissionRows()) return scallingIndexForKey(true, missionKey());
    const GameData* gd = GameData::Instance();
    return scallingIndexForKey(false, gd ? gd->getPlayerLevel() : 1);
}

int TokenCurrencyChest::scallingIndexForKey(bool missionMode, int key) {
    int& cachedKey = missionMode ? cachedPlanetNumber : cachedPlayerLevel;
    int& cachedIndex = missionMode ? cachedRewardScallingIndexForPlanetNumber : cachedRewardScallingIndexForPlayerLevel;
    // A key of -1 is rescanned each time, because it cannot be told from the empty mark.
    if (cachedKey == key && cachedKey != -1) return cachedIndex;
    int index = -1;
    while (index + 1 < static_cast<int>(RewardsScalling.size())) {
        const ChestRewardScalling& next = RewardsScalling[static_cast<std::size_t>(index + 1)];
        const int threshold = missionMode ? next.PlanetNumber : next.DrovanLevel;
        // Stops at the first threshold above the key, which is why the rows must ascend. With
        // thresholds 1, 5 and 10, key 7 passes 1 and 5 and stops at 10, giving index 1; key 0
        // stops at once and gives -1. A row with threshold -1 is passed for any key.
        if (threshold != -1 && key < threshold) break;
        ++index;
    }
    cachedKey = key;
    cachedIndex = index;
    return index;
}

const ChestRewardScalling* TokenCurrencyChest::rowInForce() {
    const int index = getScallingIndex();
    if (index < 0 || index >= static_cast<int>(RewardsScalling.size())) {
        Debug::logError("Chest " + name() + " has no reward row for the current key; it holds nothing");
        return nullptr;
    }
    // Points into RewardsScalling, so use it at once: updateVariables may replace the vector.
    return &RewardsScalling[static_cast<std::size_t>(index)];
}

int TokenCurrencyChest::DisplayedCardsAmount() {
    const ChestRewardScalling* row = rowInForce();
    return row ? row->DisplayedCardsAmount : 0;
}

int TokenCurrencyChest::CoinsAmount() {
    const ChestRewardScalling* row = rowInForce();
    // A multiplier of 1.5 on 25 coins gives 37.5, returned as 37.
    return row ? static_cast<int>(_rewardsMultiplier * static_cast<float>(row->CoinsAmount)) : 0;
}

int TokenCurrencyChest::TotalTokenAmount() {
    const ChestRewardScalling* row = rowInForce();
    return row ? static_cast<int>(_rewardsMultiplier * static_cast<float>(row->TotalTokenAmount)) : 0;
}

} // namespace hm::game

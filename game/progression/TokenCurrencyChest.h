#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// Where a chest's content popup sends the player to find more of it.
enum class EGoToLocation : std::int32_t {
    NONE = 0,
    SHOP = 1,
    LIVE_EVENTS = 2,
    MISSIONS = 3,
};

// One row of a chest's reward table: from which rank level (menus) or mission key (inside a
// mission) it applies, and what the chest holds then. -1 in a threshold: no threshold.
struct ChestRewardScalling {
    std::int32_t DrovanLevel = -1;
    std::int32_t PlanetNumber = -1;
    std::int32_t DisplayedCardsAmount = 0;
    std::int32_t CoinsAmount = 0;
    std::int32_t TotalTokenAmount = 0;

    HM_FIELDS(DrovanLevel, PlanetNumber, DisplayedCardsAmount, CoinsAmount, TotalTokenAmount)
    friend bool operator==(const ChestRewardScalling&, const ChestRewardScalling&) = default;
};

// A chest definition, loaded by resource path "Config/TokenCurrencyChests/" + its name; the asset's
// name (not ChestName) is its key in remote values, prices and model names. One instance serves the
// whole process, so the multiplier and the row caches are seen by every screen.
class TokenCurrencyChest : public JsonDataAsset<TokenCurrencyChest> {
public:
    // Text id of the chest's name; also the source of its coins and the item of a gem purchase.
    std::string ChestName;
    // Relative weights of the four card rarities; 0 or less leaves a rarity out of the roll.
    float CommonTokenFrequency = 0;
    float RareTokenFrequency = 0;
    float EpicTokenFrequency = 0;
    float GalacticTokenFrequency = 0;
    std::int32_t GemsCost = 0;
    // Base of coin refunds when the chest has no gem price.
    std::int32_t CoinsCost = 0;
    std::string RenderTexturePath;
    SoundIds ChestShowSound = SoundIds::SOUND_CHEST_SHOW;
    SoundIds ChestOpenSound = SoundIds::SOUND_FREE_CHEST_OPEN;
    // Ascending by threshold.
    std::vector<ChestRewardScalling> RewardsScalling;
    // Name of the chest's icon in the sprite atlas.
    std::string ChestIcon;
    // The opening shows no chest and deals the cards at once.
    bool IsNotShowingChest = false;
    // Format of the "can be found in" line (one placeholder: a colour as RRGGBBAA).
    std::string LocationLockitId;
    EGoToLocation GoToLocation = EGoToLocation::NONE;

    HM_FIELDS(ChestName, CommonTokenFrequency, RareTokenFrequency, EpicTokenFrequency, GalacticTokenFrequency,
              GemsCost, CoinsCost, RenderTexturePath, ChestShowSound, ChestOpenSound, RewardsScalling, ChestIcon,
              IsNotShowingChest, LocationLockitId, GoToLocation)

    // Reads the remote values now when they are there, and again at every change of active scene.
    void onLoaded() override;
    // The remote overrides of rows ("Chest_" + name), weights and prices ("ShopItems").
    void updateVariables();

    void SetRewardsMultiplier(float value);
    void ResetRewardsMultiplier() { _rewardsMultiplier = 1.0f; }
    float GetRewardsMultiplier() const { return _rewardsMultiplier; }

    // The amounts of the row in force: the cards are not multiplied; coins and tokens are, in
    // single precision, truncated. 0 when no row applies.
    int DisplayedCardsAmount();
    int CoinsAmount();
    int TotalTokenAmount();

    // Index of the row in force: by mission key inside a mission (when the rows carry mission
    // thresholds), else by rank level. -1 when the key is below every threshold.
    int getScallingIndex();
    // The scan for a given mode and key, with that mode's cache.
    int scallingIndexForKey(bool missionMode, int key);
    // Whether the mission rule applies now (a mission is running and the rows carry mission thresholds).
    bool usesMissionRows() const;
    // The key of the mission rule: completed missions for a city-map run, else the level index + 1.
    static int missionKey();

private:
    const ChestRewardScalling* rowInForce();

    float _rewardsMultiplier = 1.0f;
    int cachedPlayerLevel = -1;
    int cachedRewardScallingIndexForPlayerLevel = -1;
    int cachedPlanetNumber = -1;
    int cachedRewardScallingIndexForPlanetNumber = -1;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::EGoToLocation, NONE, SHOP, LIVE_EVENTS, MISSIONS)

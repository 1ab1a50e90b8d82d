#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/Json.h"
#include "game/core/IListItem.h"
#include "game/core/RarityIds.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// A card rarity: upgrade prices, cards and experience per card level, its colours and the sounds
// of showing one of its cards.
struct RaritySpecs : IListItem<RarityIds> {
    std::vector<std::int32_t> UpgradePrices;
    std::vector<std::int32_t> CardsRequiredForLevel;
    std::vector<std::int32_t> XpGain;
    Color DarkColour;
    Color MediumColour;
    Color LightColour;
    SoundIds ShowSoundId{};
    SoundIds AdditionalSoundId = SoundIds::SOUND_NONE;
    SoundIds AdditionalDelayedSoundId = SoundIds::SOUND_NONE;
    // Seconds before the delayed sound.
    float DelayOfTheSound = 0.0f;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, UpgradePrices, CardsRequiredForLevel, XpGain, ShowSoundId, AdditionalSoundId,
              AdditionalDelayedSoundId, DelayOfTheSound)

    void readResources(const JsonValue& row, const std::string& where);

    // Remote overrides from "CardsRarity_<NAME>", with the arrays held now as defaults.
    void updateFromRemote();

    // Coin price at a card level; past the last entry the last one, 0 without prices.
    int getPriceAtLevel(int level) const;
    // Cards needed at a level; past the last entry the last one, 0 for a negative level or none.
    int getRequiredTokensAtLevel(int level) const;
    // Experience of an upgrade at a card level, the level clamped to the list; 0 without entries.
    int getXpGain(int cardLevel) const;
    // The localised rarity name; empty for an id outside the four rarities.
    std::string getRarityString() const;
};

} // namespace hm::game

/*
 * Fills a rarity's colours from its row, replaces its three curves with remote ones and answers
 * level lookups from whatever the curves hold at that moment. The level is used directly as a
 * zero-based index.
 */
#include "game/core/RaritySpecs.h"

#include <algorithm>

#include "game/core/ConfigJson.h"
#include "game/core/Localizer.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// The colours are not in HM_FIELDS, so they are read here.
void RaritySpecs::readResources(const JsonValue& row, const std::string& where) {
    ConfigJson::readColorField(row, "DarkColour", DarkColour, where);
    ConfigJson::readColorField(row, "MediumColour", MediumColour, where);
    ConfigJson::readColorField(row, "LightColour", LightColour, where);
}

void RaritySpecs::updateFromRemote() {
    auto rarityName = enumToName(id);
    // An id without a name falls back to its number, so 7 would ask for "CardsRarity_7".
    const std::string resource = "CardsRarity_" + (rarityName ? std::string(*rarityName) : std::to_string(static_cast<int>(id)));
    UpgradePrices = SWRVE::GetResourceAttributeArray<int>(resource, "UpgradePrices", UpgradePrices);
    // The remote attribute's name differs from the field's.
    CardsRequiredForLevel = SWRVE::GetResourceAttributeArray<int>(resource, "RequiredTokens", CardsRequiredForLevel);
    XpGain = SWRVE::GetResourceAttributeArray<int>(resource, "XpGain", XpGain);
}

int RaritySpecs::getPriceAtLevel(int level) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (UpgradePrices.empty()) return 0;
    // A negative level is a caller's slip; the cheapest price is the safe answer (never free).
    const auto i = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(UpgradePrices.size()) - 1));
    return UpgradePrices[i];
}

int RaritySpecs::getRequiredTokensAtLevel(int level) const {
    // A negative level cast to size_t would become huge and select the last entry.
    if (CardsRequiredForLevel.empty() || level < 0) return 0;
    const auto i = std::min(static_cast<std::size_t>(level), CardsRequiredForLevel.size() - 1);
    return CardsRequiredForLevel[i];
}

int RaritySpecs::getXpGain(int cardLevel) const {
    if (XpGain.empty()) return 0;
    const auto i = static_cast<std::size_t>(std::clamp(cardLevel, 0, static_cast<int>(XpGain.size()) - 1));
    return XpGain[i];
}

std::string RaritySpecs::getRarityString() const {
    switch (id) {
    case RarityIds::COMMON: return Localizer::text("RARITY_COMMON");
    case RarityIds::RARE: return Localizer::text("RARITY_RARE");
    case RarityIds::EPIC: return Localizer::text("RARITY_EPIC");
    case RarityIds::GALACTIC: return Localizer::text("RARITY_GALACTIC");
    }
    // Reached only by an id outside the enumerators.
    return {};
}

} // namespace hm::game

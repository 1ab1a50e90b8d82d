#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/RarityIds.h"
#include "game/shop/ShopOffer.h"

namespace hm::game {

class Skill;

// Builds the card bundle of the custom-offer tile: one card line per equipped gear skill, sized by
// the skill's rarity and level, plus bonus coins; the bundle's value picks its price band.
// Owned by the offers manager.
class ShopCardsBundleOfferGenerator {
public:
    static constexpr const char* kBundleName = "CARDS_BUNDLE_EQUIPMENT";
    static constexpr int kFallbackCoins = 1000;

    ShopCardsBundleOfferGenerator();

    void UpdateVariables();
    std::optional<ShopOffer> GenerateCardsBundleOffer();
    void SaveCardsBundleOffer(const ShopOffer& offer);
    ShopOffer LoadSavedCardsBundleOffer() const;

    int getAmountOfSkillTokens(const Skill& skill) const;
    bool isSkillAvailable(const Skill& skill) const;
    int getOfferValue(const std::vector<const Skill*>& skills) const;
    std::string getOfferSuffix(int offerValueCents) const;
    // The same bundle (same skills and cards) as the one saved last.
    bool wasOfferShownLastTime(const ShopOffer& offer) const;
    // What identifies a bundle in the profile: its name, skills and card counts.
    static std::string bundleKey(const ShopOffer& offer);

    // Card counts of a comma-separated list; the default list where the text does not parse.
    static std::vector<int> parseAmounts(const std::string& text, const std::string& what);

    const std::vector<int>& offerValueThresholdsCents() const { return _thresholds; }

private:
    std::optional<ShopOffer> chooseEquipmentOffer() const;
    std::optional<ShopOffer> chooseOffer() const;
    int coinsFor(const std::string& suffix) const;
    void registerCommand();

    std::vector<const Skill*> equipment;
    std::map<RarityIds, std::vector<int>> cardRaritiesAmounts;
    std::vector<int> _thresholds;
    std::map<RarityIds, int> cardRaritiesValuesCents;
    std::map<std::string, int> offersCoinsAmounts;
};

} // namespace hm::game

/*
 * Makes the card bundle for the player's equipped skills, places it in one of six value bands and
 * keeps the last one in the profile. Construction collects the candidate skills and reads the
 * remote tuning. GenerateCardsBundleOffer then goes through chooseOffer and chooseEquipmentOffer,
 * values the cards and lets the resulting band decide the coin bonus. Generating stores nothing,
 * so the repeat check knows only bundles that went through SaveCardsBundleOffer. A saved bundle is
 * rebuilt from its card lines and band name, with the coins looked up afresh.
 */
#include "game/shop/ShopCardsBundleOfferGenerator.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopOffersManager.h"

namespace hm::game {

namespace {

constexpr const char* kDefaultAmounts = "5,10,15,20,25,30,35,40,45,50";
// A band's position links it to _thresholds and to the coin attributes in UpdateVariables, so all
// three must keep the same order and length. The names also go into the profile as the bundle's
// suffix, and a saved name that is no longer listed here would get kFallbackCoins.
const char* const kBands[6] = {"spe_off_s", "spe_off_m", "spe_off_l", "spe_off_xl", "spe_off_xxl", "spe_off_xxxl"};

int bundleValue(const char* attribute, int fallback) {
    return SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopCardsBundles", attribute, fallback);
}

// Card lines read as skill id, blank, count, so the first word recovers the id. A line without
// words gives an empty string.
std::string firstWord(const std::string& line) {
    const auto parts = Strings::splitBlanks(line);
    return parts.empty() ? std::string() : parts.front();
}

} // namespace

ShopCardsBundleOfferGenerator::ShopCardsBundleOfferGenerator() {
    GameData* gd = GameData::Instance();
    // This is the one place that fills equipment. If the game data or its skills are not there
    // yet, the list stays empty and no bundle can be made by this object. The raw pointers require
    // the skills to outlive the generator.
    if (DrovanSkills* skills = gd ? gd->getSkills() : nullptr)
        for (const auto& [id, skill] : skills->SkillsDictionary)
            if (skill && skill->Category.get() && skill->Category.get() == skills->ActiveSkill.get())
                equipment.push_back(skill);
    UpdateVariables();
    registerCommand();
}

// One bad entry rejects the whole list, not just itself: "5,x,15" gives the ten default counts,
// and so does a negative number, while zero is accepted. The recursion ends after one step because
// kDefaultAmounts itself parses.
std::vector<int> ShopCardsBundleOfferGenerator::parseAmounts(const std::string& text, const std::string& what) {
    std::vector<int> amounts;
    for (const std::string& part : Strings::split(text, ',')) {
        const auto v = Format::parseInt(Strings::trim(part));
        if (!v || *v < 0) {
            Debug::logError("ShopCardsBundles: " + what + " '" + text + "' is not a list of card counts; the default is used");
            return parseAmounts(kDefaultAmounts, what);
        }
        amounts.push_back(*v);
    }
    if (amounts.empty()) return parseAmounts(kDefaultAmounts, what);
    return amounts;
}

// Can be called again to pick up new remote values: the map entries and the thresholds are
// overwritten, while equipment stays as the constructor left it.
void ShopCardsBundleOfferGenerator::UpdateVariables() {
    auto amounts = [](const char* attribute) {
        return parseAmounts(
            SWRVE::GetPlatformSpecificResourceAttribute<std::string>("ShopCardsBundles", attribute, kDefaultAmounts),
            attribute);
    };
    cardRaritiesAmounts[RarityIds::COMMON] = amounts("CommonCardsAmounts");
    cardRaritiesAmounts[RarityIds::RARE] = amounts("RareCardsAmounts");
    cardRaritiesAmounts[RarityIds::EPIC] = amounts("EpicCardsAmounts");
    cardRaritiesAmounts[RarityIds::GALACTIC] = amounts("GalacticCardsAmounts");
    // The fixed 0 in front gives every non-negative value a band, whatever the remote thresholds
    // are.
    _thresholds = {0,
                   bundleValue("OfferM_Threshold", 100),
                   bundleValue("OfferL_Threshold", 200),
                   bundleValue("OfferXL_Threshold", 400),
                   bundleValue("OfferXXL_Threshold", 800),
                   bundleValue("OfferXXXL_Threshold", 1400)};
    auto cardValue = [](const char* attribute, int fallback) {
        return SWRVE::GetPlatformSpecificResourceAttribute<int>("ItemsValues", attribute, fallback);
    };
    cardRaritiesValuesCents[RarityIds::COMMON] = cardValue("CommonCard", 1);
    cardRaritiesValuesCents[RarityIds::RARE] = cardValue("RareCard", 3);
    cardRaritiesValuesCents[RarityIds::EPIC] = cardValue("EpicCard", 10);
    cardRaritiesValuesCents[RarityIds::GALACTIC] = cardValue("GalacticCard", 50);
    const char* coinAttributes[6] = {"OfferS_CoinsAmount",  "OfferM_CoinsAmount",   "OfferL_CoinsAmount",
                                     "OfferXL_CoinsAmount", "OfferXXL_CoinsAmount", "OfferXXXL_CoinsAmount"};
    // The fallback rises by 1000 per band, from 1000 coins for spe_off_s to 6000 for spe_off_xxxl.
    for (int i = 0; i < 6; ++i) offersCoinsAmounts[kBands[i]] = bundleValue(coinAttributes[i], 1000 * (i + 1));
}

int ShopCardsBundleOfferGenerator::coinsFor(const std::string& suffix) const {
    auto it = offersCoinsAmounts.find(suffix);
    return it == offersCoinsAmounts.end() ? kFallbackCoins : it->second;
}

// The skill's level is the index into its rarity's list, and levels past the end keep the last
// count. With the default list, level 0 gives 5 cards, level 3 gives 20 and level 12 gives 50. A
// negative level counts as 0, and a rarity without a list gives 0 cards.
int ShopCardsBundleOfferGenerator::getAmountOfSkillTokens(const Skill& skill) const {
    auto it = cardRaritiesAmounts.find(skill.UpgradePrices);
    if (it == cardRaritiesAmounts.end() || it->second.empty()) return 0;
    const GameData* gd = GameData::Instance();
    const int level = std::max(0, gd ? gd->getSkillLevel(skill.Id) : 0);
    const std::vector<int>& list = it->second;
    return static_cast<std::size_t>(level) < list.size() ? list[static_cast<std::size_t>(level)] : list.back();
}

// The last condition keeps a card line from exceeding what the skill can still use: when the line
// holds 20 cards, a skill missing 19 is refused and one missing 20 passes.
bool ShopCardsBundleOfferGenerator::isSkillAvailable(const Skill& skill) const {
    return !skill.IsLocked() && !skill.AreAllTokensFound() && !skill.IsMaxLevel() &&
           skill.GetAmountOfMissingTokens() >= getAmountOfSkillTokens(skill);
}

// With the default tuning, a common skill at level 3 (20 cards at 1), a rare one at level 1 (10 at
// 3) and an epic one at level 0 (5 at 10) add up to 100 cents. Null entries are skipped, and a
// rarity without a value adds 0.
int ShopCardsBundleOfferGenerator::getOfferValue(const std::vector<const Skill*>& skills) const {
    int value = 0;
    for (const Skill* s : skills) {
        if (!s) continue;
        auto it = cardRaritiesValuesCents.find(s->UpgradePrices);
        value += getAmountOfSkillTokens(*s) * (it == cardRaritiesValuesCents.end() ? 0 : it->second);
    }
    return value;
}

// Scans from the top band down, so the first threshold met is the highest one, and a value equal
// to a threshold meets it. With the defaults, 99 gives spe_off_s, 100 gives spe_off_m and 1400
// gives spe_off_xxxl.
std::string ShopCardsBundleOfferGenerator::getOfferSuffix(int offerValueCents) const {
    for (int i = 5; i >= 0; --i)
        if (static_cast<std::size_t>(i) < _thresholds.size() && _thresholds[static_cast<std::size_t>(i)] <= offerValueCents)
            return kBands[i];
    return kBands[0];
}

// Items without card lines, such as the coin bonus, leave no trace in the key. A fresh offer,
// which is checked before its coins are added, can therefore match a saved one that has them. Line
// order counts, so the same skills in another slot order make a different key.
std::string ShopCardsBundleOfferGenerator::bundleKey(const ShopOffer& offer) {
    std::string key = offer.Name;
    for (const ShopOffer::Item& item : offer.ShopItems)
        if (item)
            for (const std::string& line : item->SkillCards) key += "|" + line;
    return key;
}

bool ShopCardsBundleOfferGenerator::wasOfferShownLastTime(const ShopOffer& offer) const {
    const GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    return p && bundleKey(offer) == p->lastDisplayedCardsBundleOffer;
}

// All or nothing: a single equipped slot whose skill is unknown or unavailable cancels the whole
// bundle.
std::optional<ShopOffer> ShopCardsBundleOfferGenerator::chooseEquipmentOffer() const {
    GameData* gd = GameData::Instance();
    if (!gd) return std::nullopt;
    ShopOffer offer;
    offer.Name = kBundleName;
    for (EquipmentIds slot : gd->getActiveSkills()) {
        const auto slotName = enumToName(slot);
        const Skill* found = nullptr;
        for (const Skill* s : equipment)
            if (slotName && s->Id == *slotName) found = s;
        if (!found || !isSkillAvailable(*found)) return std::nullopt;
        auto item = std::make_unique<ShopItem>();
        item->Name = found->Id;
        // The line as it will be granted, so that a bundle is known by its skills and its cards.
        item->SkillCards = {found->Id + " " + std::to_string(getAmountOfSkillTokens(*found))};
        offer.ShopItems.push_back(ShopOffer::owned(std::move(item)));
    }
    if (offer.ShopItems.empty()) return std::nullopt;
    return offer;
}

// The equipment bundle is the only candidate, so when it equals the last saved one there is no
// offer until the equipped skills, their order or their card counts change.
std::optional<ShopOffer> ShopCardsBundleOfferGenerator::chooseOffer() const {
    std::vector<ShopOffer> candidates;
    if (auto equipmentOffer = chooseEquipmentOffer(); equipmentOffer && !wasOfferShownLastTime(*equipmentOffer))
        candidates.push_back(std::move(*equipmentOffer));
    if (candidates.empty()) return std::nullopt;
    const int index = Random::range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(candidates.size()) - 1))];
}

std::optional<ShopOffer> ShopCardsBundleOfferGenerator::GenerateCardsBundleOffer() {
    std::optional<ShopOffer> offer = chooseOffer();
    if (!offer) return offer;
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    // Runs parallel to ShopItems, with null where no skill is found, so that index i means the
    // same entry in both.
    std::vector<const Skill*> chosen;
    for (const ShopOffer::Item& item : offer->ShopItems)
        chosen.push_back(skills && item && !item->SkillCards.empty() ? skills->findSkill(firstWord(item->SkillCards.front()))
                                                                      : nullptr);
    // The band comes from the cards alone and has to be known first, because it selects the coin
    // amount.
    const std::string suffix = getOfferSuffix(getOfferValue(chosen));
    offer->TransactionIdSuffix(suffix);
    if (const auto parsed = ShopOffer::parseSuffix(suffix)) offer->productTransactionIdSuffix = *parsed;
    for (std::size_t i = 0; i < offer->ShopItems.size(); ++i) {
        if (!chosen[i]) continue;
        offer->ShopItems[i]->SkillCards = {chosen[i]->Id + " " + std::to_string(getAmountOfSkillTokens(*chosen[i]))};
        offer->ShopItems[i]->Name = chosen[i]->Id;
    }
    // Appended only after the loop above, since the coin item has no matching entry in chosen.
    auto coins = std::make_unique<ShopItem>();
    coins->CoinsAmount = coinsFor(suffix);
    offer->ShopItems.push_back(ShopOffer::owned(std::move(coins)));
    return offer;
}

// Keeps card lines from the first three items at most. The coins are not stored as an amount,
// because the saved suffix is enough to look them up again. Without a profile nothing happens.
void ShopCardsBundleOfferGenerator::SaveCardsBundleOffer(const ShopOffer& offer) {
    GameData* gd = GameData::Instance();
    PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p) return;
    p->savedCardsBundleOfferIdSuffix = offer.TransactionIdSuffix();
    p->savedCardsBundleOfferName = offer.Name;
    p->savedCardsBundleOfferCards.clear();
    for (std::size_t i = 0; i < offer.ShopItems.size() && i < 3; ++i)
        if (offer.ShopItems[i] && !offer.ShopItems[i]->SkillCards.empty())
            p->savedCardsBundleOfferCards.push_back(offer.ShopItems[i]->SkillCards.front());
    p->lastDisplayedCardsBundleOffer = bundleKey(offer);
    gd->savePlayerData();
}

// Without a profile the offer has no items. Otherwise it ends with a coin item even if no cards
// were saved, so a non-empty item list does not prove that a bundle was stored. The coins follow
// the current tuning, which may differ from the amount at the time of saving.
ShopOffer ShopCardsBundleOfferGenerator::LoadSavedCardsBundleOffer() const {
    ShopOffer offer;
    const GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p) return offer;
    offer.TransactionIdSuffix(p->savedCardsBundleOfferIdSuffix);
    if (const auto parsed = ShopOffer::parseSuffix(p->savedCardsBundleOfferIdSuffix)) offer.productTransactionIdSuffix = *parsed;
    offer.Name = p->savedCardsBundleOfferName;
    for (std::size_t i = 0; i < p->savedCardsBundleOfferCards.size() && i < 3; ++i) {
        auto item = std::make_unique<ShopItem>();
        item->SkillCards = {p->savedCardsBundleOfferCards[i]};
        item->Name = firstWord(p->savedCardsBundleOfferCards[i]);
        offer.ShopItems.push_back(ShopOffer::owned(std::move(item)));
    }
    auto coins = std::make_unique<ShopItem>();
    coins->CoinsAmount = coinsFor(p->savedCardsBundleOfferIdSuffix);
    offer.ShopItems.push_back(ShopOffer::owned(std::move(coins)));
    return offer;
}

void ShopCardsBundleOfferGenerator::registerCommand() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "cardsOff",
        ConsoleCommandManager::Handler([](const std::string& arg) {
            // Text that is no number, as well as zero or a negative count, runs the generator
            // once.
            int count = Format::parseInt(Strings::trim(arg)).value_or(1);
            if (count <= 0) count = 1;
            // Reached through the offers manager, which owns the generator: the command outlives both.
            ShopOffersManager* offers = ShopOffersManager::Instance();
            ShopCardsBundleOfferGenerator* generator = offers ? offers->cardsBundleOfferGenerator() : nullptr;
            if (!generator) return;
            int made = 0;
            // Nothing is saved between the runs, so each one is checked against the same stored
            // key.
            for (int i = 0; i < count; ++i) made += generator->GenerateCardsBundleOffer() ? 1 : 0;
            Debug::log("cardsOff: " + std::to_string(made) + " of " + std::to_string(count) + " card bundles generated");
        }),
        "generates [X] test cards offers");
}

} // namespace hm::game

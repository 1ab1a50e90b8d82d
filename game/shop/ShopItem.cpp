/*
 * Holds what a shop item gives and costs, and turns it into profile changes and label texts.
 * onLoaded() refreshes the amounts from remote SWRVE values, and again when the active scene
 * changes, so a grant or a label uses whatever the last refresh left. AssignItemToUserAccount pays
 * out the contents kind by kind; for chests it also looks at the pending purchase in ShopManager.
 * The description methods and GetAmount instead pick the first kind of content that is present, in
 * a fixed order.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

ShopItem* ShopItem::load(const std::string& assetName) {
    ShopItem* item = assetName.empty() ? nullptr : Resources::load<ShopItem>(kResourceFolder + assetName);
    if (!item) Debug::logError("ShopItem: no item '" + assetName + "' under " + kResourceFolder);
    return item;
}

void ShopItem::onLoaded() {
    if (Utils::isSwrveInitializedAndDownloadedResources()) updateVariables();
    if (!Engine::tryInstance()) return;
    // The handler isn't removed here, so it holds a Ref and does nothing once the item is gone.
    Ref<ShopItem> self(this);
    SceneManager::activeSceneChanged().add([self](Scene, Scene) {
        if (ShopItem* item = self.get()) item->updateVariables();
    });
}

void ShopItem::updateVariables() {
    // Keys use the asset name and not the Name field: an asset called Pack1 reads GemsAmountPack1.
    // The current value goes in as the default for a key that isn't there.
    const std::string key = name();
    GemsAmount = SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopItems", "GemsAmount" + key, GemsAmount);
    CoinsAmount = SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopItems", "CoinsAmount" + key, CoinsAmount);
    GemsCost = SWRVE::GetPlatformSpecificResourceAttribute<int>("ShopItems", "GemsCost" + key, GemsCost);
    ValueInCents = SWRVE::GetPlatformSpecificResourceAttribute<int>("ItemsValues", key, ValueInCents);
    ValueInCentsForPayer = SWRVE::GetPlatformSpecificResourceAttribute<int>("PayerItemsValues", key, ValueInCentsForPayer);
    ReviveAmount = SWRVE::GetResourceAttribute<int>("Subscription", key, ReviveAmount);
}

int ShopItem::GetItemValueInCents() const {
    const GameData* gd = GameData::Instance();
    return gd && gd->IsPayingUser() ? ValueInCentsForPayer : ValueInCents;
}

TokenCurrencyChest* ShopItem::chest() const {
    // Having no chest is a normal case and gives null in silence; a name without an asset gives
    // null and an error.
    if (Chest.empty()) return nullptr;
    TokenCurrencyChest* c = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/" + Chest);
    if (!c) Debug::logError("ShopItem " + name() + ": no chest '" + Chest + "'");
    return c;
}

ShopItem::Grant ShopItem::defaultGrant(bool fromSubscription) const {
    Grant g;
    g.source = PurchaseSource;
    g.sendCurrencyGivenEvent = SendCurrencyGivenEvent;
    g.fromSubscription = fromSubscription;
    return g;
}

void ShopItem::AssignItemToUserAccount(bool fromSubscription) { AssignItemToUserAccount(defaultGrant(fromSubscription)); }

void ShopItem::AssignItemToUserAccount(const Grant& grant) {
    GameData* gd = GameData::Instance();
    if (!gd) {
        Debug::logError("ShopItem " + name() + ": no profile to grant into");
        return;
    }
    if (GemsAmount != 0) gd->addGems(GemsAmount, grant.source, grant.sendCurrencyGivenEvent);
    if (CoinsAmount != 0) gd->addCoins(CoinsAmount, grant.source, grant.sendCurrencyGivenEvent);
    if (ReviveAmount > 0) gd->AddUsableRevives(ReviveAmount);
    if (!Chest.empty()) {
        std::vector<TokenCurrencyChest*> chests;
        ShopManager* shop = ShopManager::Instance();
        // A pending purchase supplies the chests of its whole offer, not just this item's, so an
        // offer that lists a chest item twice passes that chest twice. With nothing pending, the
        // item's own chest opens only for a subscription.
        if (const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr) {
            for (const auto& item : pending->Offer.ShopItems)
                if (item)
                    if (TokenCurrencyChest* c = item->chest()) chests.push_back(c);
        } else if (grant.fromSubscription) {
            if (TokenCurrencyChest* c = chest()) chests.push_back(c);
        }
        if (!chests.empty()) ShopManager::OpenChests(chests);
    }
    if (!CharacterIds.empty()) {
        // Only the first character id is used.
        const std::string id = GameData::getCharacterSkillId(CharacterIds.front());
        if (!id.empty()) {
            gd->AddBoughtSkillId(id);
            gd->AddBoughtBeforeUnlockSkillId(id);
        }
    }
    for (const std::string& line : SkillCards) grantSkillCards(line);
    // An entry adds one token, so listing the same name twice adds two.
    for (const std::string& token : Tokens) gd->addTokens(Strings::toUpper(token), 1);
}

void ShopItem::grantSkillCards(const std::string& line) {
    std::vector<std::string> parts;
    // Dropping empty pieces lets several blanks stand between the target and the count.
    for (const std::string& p : Strings::split(line, ' '))
        if (!p.empty()) parts.push_back(p);
    if (parts.size() < 2) {
        Debug::logError("Error parsing skill cards data in ShopItem");
        return;
    }
    const std::optional<int> count = Format::parseInt(parts[1]);
    if (!count) {
        Debug::logError("Error parsing skill cards data in ShopItem");
        return;
    }
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    if (!skills) return;
    // The target is a group word or a single skill id. A group collects each matching skill, while
    // an id stops at its first match; an unknown target selects nothing and logs nothing.
    const std::string& target = parts[0];
    std::vector<Skill*> selected;
    for (const auto& [id, skill] : skills->SkillsDictionary) {
        if (!skill) continue;
        const SkillCategory* category = skill->Category.get();
        if (target == "ALL_CARDS") selected.push_back(skill);
        else if (target == "CHARACTER_CARDS") {
            if (category && category == skills->CharacterSkill.get()) selected.push_back(skill);
        } else if (target == "GEAR_CARDS") {
            if (category && category == skills->ActiveSkill.get()) selected.push_back(skill);
        } else if (skill->Id == target) {
            selected.push_back(skill);
            break;
        }
    }
    // Capped at what the skill still lacks: a count of 10 with 4 tokens missing adds 4.
    for (Skill* skill : selected) gd->addTokens(skill->Id, std::min(*count, skill->GetAmountOfMissingTokens()));
}

// Callers check first that CharacterIds isn't empty, since front() on an empty vector is
// undefined.
std::string ShopItem::characterLine() const {
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    const Skill* skill = skills ? skills->findSkill(GameData::getCharacterSkillId(CharacterIds.front())) : nullptr;
    if (!skill || !skills->WeaponDamage) return Localizer::LocalizeBracketsText(DescriptionText);
    const float value = skill->GetSkillValue(skills->WeaponDamage.get(), 0) * skills->WeaponDamage->DisplayedValueMultiplier;
    return Localizer::LocalizeBracketsText(skill->GetName() + ": <color=#18FF40FF>" + Format::formatFloat(value) +
                                           "</color> {UPGRADE_DAMAGE}");
}

std::string ShopItem::GetLocalizedDescription() const {
    // The order decides for mixed items: 100 coins and 5 gems show as 100.
    if (CoinsAmount > 0) return std::to_string(CoinsAmount);
    if (GemsAmount > 0) return std::to_string(GemsAmount);
    if (CrystalsAmount > 0) return std::to_string(CrystalsAmount);
    if (ReviveAmount > 0) return Localizer::text("REVIVES_FREE") + ": " + std::to_string(ReviveAmount);
    if (!CharacterIds.empty()) return characterLine();
    return Localizer::LocalizeBracketsText(DescriptionText);
}

std::string ShopItem::GetLocalizedDescriptionFixedAmount(int inAmount) const {
    // The item's own amounts only choose the format; the number shown is inAmount. With 500 coins
    // and an inAmount of 1500 the text is "1500", while an item without amounts gets "3x " and its
    // description for 3.
    if (CoinsAmount > 1 || GemsAmount > 1 || CrystalsAmount > 1 || ReviveAmount > 1) return std::to_string(inAmount);
    if (inAmount > 1) return std::to_string(inAmount) + "x " + Localizer::LocalizeBracketsText(DescriptionText);
    if (!CharacterIds.empty()) return characterLine();
    return Localizer::LocalizeBracketsText(DescriptionText);
}

std::string ShopItem::GetLocalizedName() const { return Localizer::text(Name); }

int ShopItem::GetAmount() const {
    if (CoinsAmount > 0) return CoinsAmount;
    if (GemsAmount > 0) return GemsAmount;
    if (CrystalsAmount > 0) return CrystalsAmount;
    // A single revive falls through to the 1 below, so the result is never less than 1.
    if (ReviveAmount >= 2) return ReviveAmount;
    return 1;
}

} // namespace hm::game

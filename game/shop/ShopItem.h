#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/core/CharacterIds.h"
#include "game/shop/CurrencyKeyDropdown.h"

namespace hm::game {

class TokenCurrencyChest;

// One product line of the shop: a coin or gem pack, a chest, a character, card lines, revives.
// Authored items load by "Config/ShopItems/" + asset name and are shared by every offer that lists
// them; run-time items (card-bundle lines, placeholders) have an empty name.
class ShopItem : public JsonDataAsset<ShopItem> {
public:
    static constexpr const char* kResourceFolder = "Config/ShopItems/";

    // How one grant is labelled for the ledger and analytics. It travels with the grant, so one
    // offer's label never sticks to an item another offer shares.
    struct Grant {
        std::string source = "Purchase";
        bool sendCurrencyGivenEvent = false;
        bool fromSubscription = false;
    };

    std::string Name = "Item";
    std::int32_t ValueInCents = 0;
    std::int32_t ValueInCentsForPayer = 0;
    std::string ShopTileSprite;
    std::int32_t GemsAmount = 0;
    std::int32_t CoinsAmount = 0;
    std::int32_t CrystalsAmount = 0;
    CurrencyKeyDropdown KeysType = CurrencyKeyDropdown::KEYS_A;
    std::int32_t KeysAmount = 0;
    // The authored label and event flag: what a grant uses when its caller gives none.
    std::string PurchaseSource = "Purchase";
    bool SendCurrencyGivenEvent = false;
    // Asset name of the chest under Config/TokenCurrencyChests/ (empty: none).
    std::string Chest;
    std::vector<::hm::game::CharacterIds> CharacterIds;
    std::int32_t GemsCost = 0;
    // "TARGET COUNT": a skill id, ALL_CARDS, CHARACTER_CARDS or GEAR_CARDS and a card count.
    std::vector<std::string> SkillCards;
    // Skill ids; one token each.
    std::vector<std::string> Tokens;
    std::string DescriptionText;
    std::string CurrencyIcon;
    bool IsNonConsumable = false;
    std::int32_t ReviveAmount = 0;

    HM_FIELDS(Name, ValueInCents, ValueInCentsForPayer, ShopTileSprite, GemsAmount, CoinsAmount, CrystalsAmount,
              KeysType, KeysAmount, PurchaseSource, SendCurrencyGivenEvent, Chest, CharacterIds, GemsCost, SkillCards,
              Tokens, DescriptionText, CurrencyIcon, IsNonConsumable, ReviveAmount)

    // The authored item with this asset name, or null (logged).
    static ShopItem* load(const std::string& assetName);

    // Reads the remote values now when they are there, and again at every change of active scene.
    void onLoaded() override;
    // The remote values under the asset's name; each keeps its current value when none is sent.
    void updateVariables();

    // The payer value for a profile with a verified purchase, else the plain value.
    int GetItemValueInCents() const;
    // Books the item into the profile (nothing is saved here).
    virtual void AssignItemToUserAccount(bool fromSubscription);
    void AssignItemToUserAccount(const Grant& grant);
    // The grant with this item's own label and flag.
    Grant defaultGrant(bool fromSubscription) const;

    std::string GetLocalizedDescription() const;
    virtual std::string GetLocalizedDescriptionFixedAmount(int inAmount) const;
    std::string GetLocalizedName() const;
    virtual int GetAmount() const;

    // The chest this item names, or null.
    TokenCurrencyChest* chest() const;

    // One "TARGET COUNT" line; a line without a blank grants nothing (logged).
    static void grantSkillCards(const std::string& line);

private:
    std::string characterLine() const;
};

} // namespace hm::game

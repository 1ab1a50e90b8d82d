#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/core/RarityIds.h"
#include "game/progression/chests/SkillCardHandler.h"

namespace hm::game {

// One slot of the shop's card tile: a skill rolled by the slot's rarity weights, sold as a bundle
// of its tokens for coins. A bundle never holds more tokens than the skill still needs, and its
// price shrinks in proportion. The slot opens once enough cards were bought here.
class ShopCardHandler : public Behaviour {
    HM_COMPONENT(ShopCardHandler)

public:
    static constexpr const char* kFireworksPath = "Effects/Particles/VFX_UI_Fireworks2";

    float CommonCardFrequency = 60;
    float RareCardFrequency = 30;
    float EpicCardFrequency = 9;
    float GalacticCardFrequency = 1;
    Ref<GameObject> BuyCardButton;
    Ref<Text> PriceText;
    Ref<GameObject> SkillCardPrefab;
    int CardIndex = 0;
    Ref<GameObject> LockedCardContainer;
    Ref<Text> AmountOfCardsToUlockText;
    Event<int> CardSelectedEvent;
    Ref<SkillCardHandler> cardHandler;
    std::map<RarityIds, float> raritiesFrequencies;
    int shopAmount = 0;
    int cardsCost = 0;
    Ref<Skill> skill;
    int amountOfTokens = 0;
    Ref<GameObject> skillCard;
    int amountOfCardsToUnlock = 0;
    // How the card view sits in the slot (the slot's layout).
    float CardScale = 1;
    Vector3 CardOffset{0, 0, 0};

    void SetSkill(Skill* targetSkill);
    void SetCardCost(int cardCost);
    void SetCardAmount(int amount) { shopAmount = amount; }
    const std::map<RarityIds, float>& GetRaritiesFrequencies() const { return raritiesFrequencies; }
    bool IsSlotLocked() const;
    void Refresh();
    // The buy button.
    void BuyCardClicked();
    void AnimateReroll();
    // Tapping the card.
    void CardSelected();
    int rarityPrice() const { return _rarityPrice; }

    static std::string GetRarityString(RarityIds rarity);
    // The bundle's price for `tokens` of a full bundle of `bundle` tokens costing `price`.
    static int bundlePrice(int price, int bundle, int tokens);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void readRemoteValues();

    int _rarityPrice = 0;
    bool _tokensRegistered = false;
};

} // namespace hm::game

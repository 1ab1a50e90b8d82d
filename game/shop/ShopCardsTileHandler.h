#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/core/RarityIds.h"
#include "game/shop/ShopCardHandler.h"

namespace hm::game {

// The shop tile that sells skill-card tokens for coins in a row of slots. The selection is rolled
// from the reroll's timestamp (so the same moment always rolls the same), kept in the profile,
// rolled again every 900 s or at once for gems, and never repeats the last one while enough other
// skills are left.
class ShopCardsTileHandler : public Behaviour {
    HM_COMPONENT(ShopCardsTileHandler)

public:
    // Between the tile and its right-hand neighbour when it leaves the strip.
    static constexpr float kMargin = 50;

    std::vector<Ref<ShopCardHandler>> ShopCardHandlers;
    int CommonCardCost = 1000;
    int RareCardCost = 2000;
    int EpicCardCost = 4000;
    int GalacticCardCost = 10000;
    int CommonCardAmount = 10;
    int RareCardAmount = 5;
    int EpicCardAmount = 3;
    int GalacticCardAmount = 1;
    int RerollCost = 10;
    Ref<Text> RerollCostText;
    Ref<hm::game::LightweightMaskTimer> LightweightMaskTimer;
    Ref<Transform> ParentForInactiveState;
    Ref<RectTransform> ScrollContent;
    std::vector<Ref<RectTransform>> ElementsToMove;
    std::map<RarityIds, std::vector<Ref<Skill>>> allSkillsRarities;
    std::map<RarityIds, std::vector<Ref<Skill>>> availableSkillsRarities;
    std::map<RarityIds, int> raritiesAmounts;
    std::map<RarityIds, int> raritiesCosts;
    std::int64_t cardsAutoRerollTime = 900;

    // The reroll button.
    void RerollButtonClicked();
    void rerollSkillHandlers();
    // Seconds to the next automatic reroll.
    std::int64_t remainingToAutoReroll() const;
    bool isHiddenForGood() const { return _hidden; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void restoreSelection();
    Skill* pickSkill(const ShopCardHandler& slot);
    void removeAvailable(const Skill* skill);
    void hideTile();
    void paidReroll();
    Coroutine delayedPaidReroll();

    bool _hidden = false;
    // Gems paid for a reroll that has not happened yet.
    bool _paidRerollPending = false;
};

} // namespace hm::game

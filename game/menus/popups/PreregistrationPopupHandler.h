#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The reward promised to players who pre-registered: opened by the menu's start-up chain while the
// profile says the reward is pending, claimed once by the button or the back key.
class PreregistrationPopupHandler : public Behaviour {
    HM_COMPONENT(PreregistrationPopupHandler)

public:
    static constexpr const char* kSource = "PreregistrationReward";

    int coinsRewardValue = 0;
    int gemsRewardValue = 100;
    Ref<Text> coinsValueText;
    Ref<Text> gemsValueText;

    void ClaimReward();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    // The tutorial hand's scale while the popup hides the hand.
    Vector3 _tutorialHandScale{1, 1, 1};
    bool _handHidden = false;
};

} // namespace hm::game

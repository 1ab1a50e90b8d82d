#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/panels/UltraBossRewardsPanelReward.h"

namespace hm::game {

// The ultra boss's rewards panel: the weapon-chest line and the 3D chest beside it.
class UltraBossRewardsPanelHandler : public Behaviour {
    HM_COMPONENT(UltraBossRewardsPanelHandler)

public:
    Ref<GameObject> WeaponChest3DPanel;
    Ref<UltraBossRewardsPanelReward> ChestReward;

    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

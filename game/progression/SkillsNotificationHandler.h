#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/combat/SkillCategory.h"

namespace hm::game {

// The upgrade badge of a navigation button: the number of skills of its categories that can be
// upgraded now ("9+" above nine), hidden when there is none.
class SkillsNotificationHandler : public Behaviour {
    HM_COMPONENT(SkillsNotificationHandler)

public:
    Ref<Text> SkillsCountText;
    Ref<GameObject> notificationBadge;
    std::vector<Ref<SkillCategory>> skillCategory;

    void UpdateNotificationStatus();
    int skillsReadyToUpgrade() const { return _readyToUpgrade; }

protected:
    void start() override { UpdateNotificationStatus(); }
    void onEnable() override { UpdateNotificationStatus(); }
    bool usesFrameUpdates() const override { return false; }

private:
    int _readyToUpgrade = 0;
};

} // namespace hm::game

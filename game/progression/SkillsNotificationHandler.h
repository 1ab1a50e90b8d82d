#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The upgrade badge of a navigation button: shown while at least one skill of its kind can be
// upgraded. Until the skills panels count their upgrades the count stays 0 and the badge hidden.
class SkillsNotificationHandler : public Behaviour {
    HM_COMPONENT(SkillsNotificationHandler)

public:
    Ref<GameObject> notificationBadge;

    void UpdateNotificationStatus();
    int skillsReadyToUpgrade() const { return _readyToUpgrade; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    int _readyToUpgrade = 0;
};

} // namespace hm::game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Switches objects on or off on named text animation events (muzzle props, one-off effects).
class AnimationEventEnableObject : public Behaviour {
    HM_COMPONENT(AnimationEventEnableObject)

public:
    struct AnimationEventObjectEnablePair {
        Ref<GameObject> ObjectToEnableOnAnimationEvent;
        std::string AnimationEventName;
        bool Activate = true;
    };

    std::vector<AnimationEventObjectEnablePair> AnimationEventToObjectEnableCalls;

    void AnimationEvent(const std::string& param);

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

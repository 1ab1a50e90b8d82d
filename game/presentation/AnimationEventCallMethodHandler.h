#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace hm::game {

// Turns a named text animation event into calls wired on the object, so a clip can drive other
// components without code of its own.
class AnimationEventCallMethodHandler : public Behaviour {
    HM_COMPONENT(AnimationEventCallMethodHandler)

public:
    struct AnimationEventMethodCallPair {
        UiEvent<> MethodToCallOnAnimationEvent;
        std::string AnimationEventName;
    };

    std::vector<AnimationEventMethodCallPair> AnimationEventToMethodCalls;

    // Runs the calls of every pair named exactly `param`; a pair without a name never matches.
    void AnimationEvent(const std::string& param);

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

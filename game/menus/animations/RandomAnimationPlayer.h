#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Plays one of its legacy clips at random every 2 to 5 seconds, so idle decorations never move
// in step.
class RandomAnimationPlayer : public Behaviour {
    HM_COMPONENT(RandomAnimationPlayer)

public:
    std::vector<std::string> AnimationClips;  // clip names on the object's animation
    Ref<Animation> animationComponent;

    void start() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine playRandomly();
};

} // namespace hm::game

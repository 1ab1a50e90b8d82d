#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

class AIHandler;
class AttackHandler;

// Shows off an enemy's legacy clips on a display object: run, then attack, then idle, over and over.
class AnimationRotator : public Behaviour {
    HM_COMPONENT(AnimationRotator)

public:
    // Scaled seconds before the run clip and before the attack clip.
    static constexpr float kRunDelay = 5.0f;
    static constexpr float kAttackDelay = 3.0f;

    int state() const { return _state; }

protected:
    void start() override;
    void update() override;

private:
    Ref<Animation> _animation;
    Ref<AttackHandler> _attackHandler;
    Ref<AIHandler> _aiHandler;
    float _stamp = 0.0f;
    int _state = 0;
};

} // namespace hm::game

#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The character panel's skill selection slides in and out through its animator.
class MainMenuCharacterPanel : public Behaviour {
    HM_COMPONENT(MainMenuCharacterPanel)

public:
    Ref<Animator> animator;

    void awake() override;
    void start() override;
    void showSkills();
    void hideSkills();
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

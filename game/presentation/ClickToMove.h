#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace hm::game {

// A simple click-to-walk character (menu and preview scenes): holding the pointer on the ground
// walks it there; actors (the hero, enemies) are not walk targets.
class ClickToMove : public Behaviour {
    HM_COMPONENT(ClickToMove)

public:
    float speed = 0.0f;
    Ref<CharacterController> controller;
    // Clips of a legacy animation set; the walk does not play them.
    std::shared_ptr<const AnimationClip> run;
    std::shared_ptr<const AnimationClip> idle;
    Vector3 position;

    static inline bool attack = false;
    static inline bool die = false;
    static inline bool busy = false;
    static inline Vector3 cursorPosition;

    void start() override;
    void update() override;
};

} // namespace hm::game

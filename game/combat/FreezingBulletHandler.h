#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/combat/BulletHandler.h"

namespace hm::game {

class DurationElement;

// A projectile that, on hitting the hero, freezes his controls for a while: movement, the aim
// stick and the skill buttons, with an ice effect on him and a countdown on the HUD. One freeze at
// a time for the whole game: a second hit during a freeze restarts it.
class FreezingBulletHandler : public BulletHandler {
    HM_COMPONENT(FreezingBulletHandler)

public:
    Ref<GameObject> FreezeEffect;
    float freezeDuration = 2.0f;

    void SetFreezeDuration(float duration) { freezeDuration = duration; }
    void collidedWith(GameObject* obj) override;

    // ---- the class-wide freeze, for tools and tests ----
    static bool isFreezing();
    static GameObject* currentIceEffect();
    static DurationElement* currentCountdown();
    // Back to no freeze (a fresh test world).
    static void resetSharedState();

private:
    static Coroutine freezeRoutine(Ref<GameObject> hero, Ref<GameObject> effectTemplate, float duration, bool refreeze);
};

} // namespace hm::game

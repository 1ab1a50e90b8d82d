#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The frog's moves that need no state of their own: turning toward a target, the frontal smash and
// one tick of the breath cone. Everything comes in as arguments.
class FrogBehaviourHelper {
public:
    FrogBehaviourHelper() = delete;

    // Turns `toRotate` about its own vertical axis at `speed` degrees per second until it faces
    // `rotateToward` within `acceptLevel` (a dot product).
    static Coroutine RotateTowardTargetRoutine(Ref<Transform> toRotate, Ref<Transform> rotateToward, float speed,
                                               float acceptLevel);
    // The smash: every hero-side object within 6 units of the point 3 units in front of `parent`.
    static void applyDamage(GameObject* parent, float dmg);
    // One tick of the breath: every hero-side object in the flames' cone takes interval x dps.
    static void applyBreathDamage(GameObject* parent, float interval, ParticleSystem* flameParticles, float coneAngle,
                                  float coneLength, float damagePerSecond);
};

} // namespace hm::game

/*
 * Holds the turning and damage steps that FrogAI's move coroutine calls. The turn is a coroutine
 * that advances once a frame; the two damage calls act at once, asking LevelInfo for the objects
 * in an area or cone and hitting the friendly ones. Both first collect the handlers and only then
 * deal the hits, so what a hit does to the registry cannot disturb the search loop.
 */
#include "game/enemies/FrogBehaviourHelper.h"

#include <vector>

#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

Coroutine FrogBehaviourHelper::RotateTowardTargetRoutine(Ref<Transform> toRotate, Ref<Transform> rotateToward,
                                                         float speed, float acceptLevel) {
    while (true) {
        Transform* t = toRotate.get();
        Transform* toward = rotateToward.get();
        // Either end may be destroyed between frames, so both Refs are read anew on each pass.
        if (!t || !toward) co_return;
        const Vector3 d = (toward->position() - t->position()).normalized();
        const Vector3 forward = t->forward();
        if (Vector3::dot(forward, d) > acceptLevel) co_return;
        // The sign picks the shorter way round. Facing +z with the target at +x, the cross
        // product's y is -1, so s is -1 and the yaw step is positive.
        const float s = Vector3::cross(d, forward).y >= 0.0f ? 1.0f : -1.0f;
        t->rotate(Vector3::up(), -s * speed * Time::deltaTime());
        co_await waitForEndOfFrame();
    }
}

void FrogBehaviourHelper::applyDamage(GameObject* parent, float dmg) {
    LevelInfo* registry = LevelInfo::Instance();
    if (!parent || !registry) return;
    const Vector3 from = parent->transform()->position();
    // Centred 3 units ahead with a radius of 6, the blow reaches 9 units in front of the frog and
    // 3 behind it.
    const Vector3 centre = from + parent->transform()->forward() * 3.0f;
    std::vector<Ref<HealthHandler>> hit;
    for (const ObjectInfo& info : registry->getObjectsInArea(centre, 6.0f))
        if (HealthHandler* h = info.healthHandler.get(); h && h->type == HealthType::TYPE_FRIENDLY) hit.emplace_back(h);
    for (const Ref<HealthHandler>& ref : hit)
        if (HealthHandler* h = ref.get()) {
            // The push points away from the frog itself, not from the centre of the blow.
            const Vector3 push = (h->transform()->position() - from).normalized() * 1000.0f;
            h->getHit(push, dmg, DamageType::TYPE_DEFAULT, parent);
        }
}

void FrogBehaviourHelper::applyBreathDamage(GameObject* parent, float interval, ParticleSystem* flameParticles,
                                            float coneAngle, float coneLength, float damagePerSecond) {
    LevelInfo* registry = LevelInfo::Instance();
    if (!flameParticles || !registry) return;
    std::vector<Ref<HealthHandler>> hit;
    // The cone starts at the flames' transform; parent is only passed on as the source of the
    // damage.
    for (const ObjectInfo& info :
         registry->GetObjectsInConeWithHealthHandler(flameParticles->transform(), coneAngle, coneLength))
        if (HealthHandler* h = info.healthHandler.get(); h && h->type == HealthType::TYPE_FRIENDLY) hit.emplace_back(h);
    for (const Ref<HealthHandler>& ref : hit)
        if (HealthHandler* h = ref.get())
            h->getHit(Vector3::zero(), interval * damagePerSecond, DamageType::TYPE_DEFAULT, parent);
}

} // namespace hm::game

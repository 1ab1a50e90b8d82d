/*
 * Delivers one sword sweep around the hero: it reads radius and damage from the skill upgrades,
 * shakes the camera, then walks the colliders near the hero once. The same pass deals the cone
 * damage and the all-round push, so both work from one origin and one list of objects.
 */
#include "game/combat/SwordHit.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// Any missing piece gives 0. With a radius of 0 the distance test in HitWave cannot pass, so
// nothing is cut, though the push still happens.
float skillValue(const Skill* skill, const AssetRef<SkillUpgradeType> DrovanSkills::*type) {
    GameData* gd = GameData::Instance();
    const DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    if (!skill || !skills || !(skills->*type)) return 0.0f;
    return skill->GetSkillValue((skills->*type).get());
}

} // namespace

void SwordHit::HitWave() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    const Skill* skill = SwordSkillReference.get();
    // The upgrade value is scaled by the base: a value of 20 with the default 0.2 gives a radius
    // of 4.
    const float radius = skillValue(skill, &DrovanSkills::RadiusIncreaseUpgrade) * RadiusBase;
    const float damage = skillValue(skill, &DrovanSkills::DamageIncreaseUpgrade);
    if (Camera* camera = level->mainCamera.get())
        if (auto* follow = camera->gameObject()->getComponent<CameraFollow>())
            follow->shake(0.3f, 0.5f, transform()->position());

    const Vector3 origin = hero->transform()->position();
    const Vector3 forward = hero->transform()->forward();
    // One blow per object, however many colliders it has.
    std::set<const GameObject*> done;
    // The search uses the larger radius so that neither the cut nor the push misses a candidate.
    // It covers every layer; the health type below picks out the hostiles.
    for (Collider* collider : Physics::overlapSphere(origin, std::max(radius, PushRadius), ~0)) {
        GameObject* go = collider ? collider->gameObject() : nullptr;
        if (!go || !done.insert(go).second) continue;
        HealthHandler* health = go->getComponent<HealthHandler>();
        if (!health || health->type != HealthType::TYPE_HOSTILE) continue;
        const Vector3 to = collider->transform()->position() - origin;
        // Half the angle lies on each side of forward, so 120 accepts anything less than 60
        // degrees off. The distance is taken to the object's position, not to its collider's
        // surface.
        if (Vector3::angle(forward, to) < AngleDegrees / 2.0f && to.magnitude() < radius)
            health->getHit(Vector3::zero(), damage, DamageType::TYPE_DEFAULT, hero, true, "SpaceSword",
                           WeaponIds::NOT_SET);
        if (Rigidbody* body = go->getComponent<Rigidbody>()) body->addExplosionForce(PushStrength, origin, PushRadius, 0.0f);
    }
}

} // namespace hm::game

/*
 * Reads radius and damage from the hammer skill's upgrades, shakes the camera, then sends a gear
 * hit through getHit to each hostile health handler inside the sphere and pushes those that have a
 * rigid body. Nothing is kept between blows, so skill, level and hero are looked up afresh on
 * every call.
 */
#include "game/combat/HammerHit.h"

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

void HammerHit::Blow() {
    GameData* gd = GameData::Instance();
    const DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    const Skill* skill = HammerSkillReference.get();
    // Without the skill, the skill list or the upgrade entry the value is 0; the camera shake
    // below still runs.
    const float radius = (skill && skills && skills->RadiusIncreaseUpgrade)
                             ? skill->GetSkillValue(skills->RadiusIncreaseUpgrade.get())
                             : 0.0f;
    const float damage = (skill && skills && skills->DamageIncreaseUpgrade)
                             ? skill->GetSkillValue(skills->DamageIncreaseUpgrade.get())
                             : 0.0f;
    LevelController* level = LevelController::Instance();
    const Vector3 at = transform()->position();
    if (level)
        if (Camera* camera = level->mainCamera.get())
            if (auto* follow = camera->gameObject()->getComponent<CameraFollow>()) follow->shake(0.4f, 1.2f, at);
    GameObject* hero = level ? level->player.get() : nullptr;
    std::set<const GameObject*> done;
    for (Collider* collider : Physics::overlapSphere(at, radius, ~0)) {
        GameObject* go = collider ? collider->gameObject() : nullptr;
        // The sphere query can return several colliders of one object; the set lets only the first
        // through, so nobody is hurt twice by one blow.
        if (!go || !done.insert(go).second) continue;
        HealthHandler* health = go->getComponent<HealthHandler>();
        if (!health || health->type != HealthType::TYPE_HOSTILE) continue;
        health->getHit(Vector3::zero(), damage, DamageType::TYPE_DEFAULT, hero, true, "SpaceHammer", WeaponIds::NOT_SET);
        // The push grows with the damage: 5 damage at the default base of 100 gives a force of
        // 500.
        if (Rigidbody* body = go->getComponent<Rigidbody>())
            body->addExplosionForce(damage * ExplosionForceBase, at, radius, 0.0f);
    }
}

} // namespace hm::game

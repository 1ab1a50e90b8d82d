/*
 * Casts a fan of rays in the first update after each enabling and damages the first object a ray
 * meets if it is hostile. awake prepares one hit effect per ray, start works out the range, and
 * fire takes damage and owner from the BulletHandler at the moment of the shot. The aim set
 * through setTarget feeds hasTarget and getDirectionVector, while the rays follow the transform's
 * forward.
 */
#include "game/combat/InstantHitHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"

namespace hm::game {

void InstantHitHandler::awake() {
    _bullet = getComponent<BulletHandler>();
    if (BulletHandler* bullet = _bullet.get())
        if (ParticleSystem* fx = bullet->hitFxPrefab.get())
            for (int i = 0; i < numberOfHits; ++i) {
                // One copy per ray lets a whole volley show its effects at once; fire pairs them
                // with the rays by index.
                GameObject* copy = instantiate(fx->gameObject(), nullptr);
                if (!copy) continue;
                copy->setActive(false);
                _hitFx.emplace_back(copy->getComponent<ParticleSystem>());
            }
}

// Arms the next volley, so an object switched off and on again fires once more.
void InstantHitHandler::onEnable() { _fired = false; }

void InstantHitHandler::start() {
    float rangeBonus = 0.0f;
    GameData* gd = GameData::Instance();
    if (gd) {
        const DrovanSkills* skills = gd->getSkills();
        const Skill* character = gd->getSelectedCharacterSkill();
        if (skills && character && skills->WeaponRange) rangeBonus = character->GetSkillValue(skills->WeaponRange.get());
    }
    const WeaponSpecs* row = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(weaponId) : nullptr;
    // A bonus of 0.2 turns a range of 10 into 12; without a specs row the range is 0 whatever the
    // bonus.
    _range = (row ? row->range : 0.0f) * (1.0f + rangeBonus);
    if (GameObject* t = target.get()) setTarget(t);
}

void InstantHitHandler::setTarget(GameObject* object) {
    target = object;
    // Null drops the object and its collider but keeps _aimPoint, so hasTarget can still be true
    // afterwards.
    if (!object) {
        _targetCollider = nullptr;
        return;
    }
    if (Collider* c = object->getComponent<Collider>()) {
        _targetCollider = c;
        setTarget(c->bounds().center);
    } else {
        _targetCollider = nullptr;
        setTarget(object->transform()->position());
    }
    // The point overload has just filled _aimPoint, so after the lock is dropped
    // getDirectionVector still has that fixed point to work from.
    if (preventTargetLock) {
        target = nullptr;
        _targetCollider = nullptr;
    }
}

void InstantHitHandler::setTarget(Vector3 point) {
    _aimPoint = point;
    movementVector = point;
    const Vector3 d = point - transform()->position();
    _direction = d.sqrMagnitude() > 1e-12f ? d.normalized() : Vector3::zero();
}

Vector3 InstantHitHandler::getDirectionVector() {
    const Vector3 own = transform()->position();
    if (const Collider* c = _targetCollider.get()) return (c->bounds().center - own).normalized();
    if (_aimPoint) return (*_aimPoint - own).normalized();
    return Vector3::zero();
}

std::vector<Vector3> InstantHitHandler::rayDirections(Vector3 forward) const {
    std::vector<Vector3> out;
    Vector3 d(forward.x, 0.0f, forward.z);
    for (int i = 0; i < numberOfHits; ++i) {
        Vector3 ray = d;
        // Three hits over 15 degrees give -7.5, 0 and 7.5. A single hit goes straight ahead and
        // skips the formula, which would divide by zero.
        if (numberOfHits > 1) {
            const float angle =
                hitSpreadAngle / static_cast<float>(numberOfHits - 1) * static_cast<float>(i) - hitSpreadAngle / 2.0f;
            ray = Quaternion::angleAxis(angle, Vector3::up()) * d;
        }
        out.push_back(ray);
    }
    return out;
}

void InstantHitHandler::update() {
    if (_fired) return;
    _fired = true;
    fire();
}

void InstantHitHandler::fire() {
    BulletHandler* bullet = _bullet.get();
    // Each use hurts with what its shooter armed it with now and names that shooter, so the
    // hero's kills count as his.
    _damage = bullet ? bullet->damage : _damage;
    GameObject* attacker = bullet ? bullet->getOwner() : nullptr;
    const Vector3 origin = transform()->position();
    const Vector3 forward = transform()->forward();
    const std::vector<Vector3> rays = rayDirections(forward);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Vector3 d = rays[i];
        // A forward pointing straight up or down flattens to zero and leaves nothing to cast
        // along.
        if (d.sqrMagnitude() < 1e-12f) continue;
        std::vector<RaycastHit> hits =
            Physics::raycastAll(origin, d.normalized(), _range, ~0, QueryTriggerInteraction::Ignore);
        // The loop below stops at the first hit it accepts, so the nearest must come first.
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        // Used when the ray meets nothing: the effect then plays at the end of the range.
        Vector3 effectPoint = origin + d.normalized() * _range;
        for (const RaycastHit& hit : hits) {
            // A collider under a rigidbody stands for the body's object, which is where the
            // HealthHandler is looked up.
            const Rigidbody* body = hit.rigidbody();
            GameObject* go = body ? body->gameObject() : hit.gameObject();
            // The projectile, its children and the shooter do not stop the ray; it goes on to the
            // next hit.
            if (!go || go == gameObject() || go->transform()->isChildOf(transform()) || (attacker && go == attacker))
                continue;
            effectPoint = go->transform()->position();
            if (auto* health = go->getComponent<HealthHandler>(); health && health->type == HealthType::TYPE_HOSTILE)
                health->getHit(forward * 1000.0f, _damage, DamageType::TYPE_CRITICAL, attacker, false, "",
                               WeaponIds::NOT_SET);
            // Whatever was accepted ends the ray, hostile or not, so a wall shields what stands
            // behind it.
            break;
        }
        // If numberOfHits grew after awake, the extra rays still do damage but have no effect to
        // show.
        if (i < _hitFx.size())
            if (ParticleSystem* fx = _hitFx[i].get()) {
                fx->transform()->setPosition(effectPoint);
                fx->gameObject()->setActive(true);
                fx->simulate(0.0f, true, true);
                fx->play();
            }
    }
}

} // namespace hm::game

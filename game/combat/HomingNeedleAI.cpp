/*
 * Flies a needle in the horizontal plane, one step per physics tick, toward a target that a
 * coroutine looks for again every second while none is alive. Searches go around the needle first
 * and then around the hero; failing both, it heads for a point two units along z from the hero.
 * currentAngularSpeed is shared by the flight and the trigger callbacks: chasing raises it,
 * staying in contact lowers it, and entering a trigger restarts it from a random share of
 * AngularSpeed.
 */
#include "game/combat/HomingNeedleAI.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void HomingNeedleAI::awake() {
    currentAngularSpeed = AngularSpeed;
    if (GameObject* tpl = hitEffectTemplate.get()) {
        GameObject* fx = instantiate(tpl);
        fx->setActive(false);
        _hitFx = fx->getComponentInChildren<ParticleSystem>(true);
    }
    DrovanSkills* registry = DrovanSkills::load();
    // Read once per needle; without the skill or the registry, damage keeps the value it had.
    if (const Skill* skill = DamageUpgrade.get(); skill && registry)
        damage = skill->GetSkillValue(registry->DamageIncreaseUpgrade.get());
}

void HomingNeedleAI::onEnable() {
    // Dropped before the search starts, so a reused needle does not chase an object from its last
    // flight.
    target = nullptr;
    targetHealthHandler = nullptr;
    startCoroutine(searchForTarget());
    if (lifeTime > 0.0f) startCoroutine(expire(lifeTime));
}

Coroutine HomingNeedleAI::expire(float seconds) {
    co_await waitForSeconds(seconds);
    gameObject()->setActive(false);
}

// Ends the search loop and the expiry timer; a timer left over from an earlier flight could
// otherwise switch a reused needle off too soon.
void HomingNeedleAI::onDisable() { stopAllCoroutines(); }

void HomingNeedleAI::onDestroy() {
    // The hit effect was made for this needle alone.
    if (ParticleSystem* fx = _hitFx.get()) destroy(fx->gameObject());
}

Coroutine HomingNeedleAI::searchForTarget() {
    while (true) {
        if (!targetAlive()) findTarget();
        co_await waitForSeconds(kSearchInterval);
    }
}

bool HomingNeedleAI::targetAlive() const {
    const Transform* t = target.get();
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
    const HealthHandler* h = targetHealthHandler.get();
    // A target without a HealthHandler counts as alive while it is active.
    return !h || !h->isDead();
}

GameObject* HomingNeedleAI::getPotentialTarget(Vector3 position, float maxDistance) {
    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const ObjectInfo& info : registry->getObjectsInArea(position, maxDistance)) {
        GameObject* obj = info.obj.get();
        const HealthHandler* health = info.healthHandler.get();
        if (!obj || !health || health->type != HealthType::TYPE_HOSTILE || !obj->activeInHierarchy() || health->isDead()) continue;
        const float d = Vector3::distance(position, obj->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = obj;
        }
    }
    return best;
}

void HomingNeedleAI::findTarget() {
    GameObject* found = getPotentialTarget(transform()->position(), kNearSearch);
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!found && hero) found = getPotentialTarget(hero->transform()->position(), kHeroSearch);
    // Finding nothing leaves the old target in place; if that one is dead or inactive, targetAlive
    // keeps Move from chasing it.
    if (!found) return;
    target = found->transform();
    targetHealthHandler = found->getComponent<HealthHandler>();
}

void HomingNeedleAI::fixedUpdate() { Move(); }

void HomingNeedleAI::Move() {
    const float dt = Time::deltaTime();
    Vector3 aim;
    if (targetAlive()) {
        aim = target->position();
        // Starting at 15 with an increase of 160, one second of chasing brings the rate to 175
        // degrees per second.
        currentAngularSpeed += angularSpeedIncrease * dt;
    } else {
        LevelController* level = LevelController::Instance();
        GameObject* hero = level ? level->player.get() : nullptr;
        aim = (hero ? hero->transform()->position() : transform()->position()) + Vector3(0, 0, 2);
    }
    const Vector3 here = transform()->position();
    Vector3 n = aim - here;
    // An aim point on top of the needle gives no direction, so the current heading is kept.
    n = n.sqrMagnitude() > 1e-10f ? n.normalized() : direction;
    const Vector3 flat(n.x, 0.0f, n.z);
    if (flat.sqrMagnitude() > 1e-10f)
        direction = Vector3::rotateTowards(direction, flat.normalized(), currentAngularSpeed * dt * Mathf::Deg2Rad, 0.0f).normalized();
    const Vector3 next = here + direction * dt * Speed;
    const Vector3 placed(next.x, kFlightHeight, next.z);
    transform()->lookAt(placed + direction);
    transform()->setPosition(placed);
}

void HomingNeedleAI::onTriggerEnter(Collider& other) {
    GameObject* obj = other.gameObject();
    HealthHandler* health = obj ? obj->getComponent<HealthHandler>() : nullptr;
    if (health && health->type == HealthType::TYPE_HOSTILE) {
        health->getHit(Vector3::zero(), damage, DamageType::TYPE_DEFAULT, nullptr, true, "", WeaponIds::NOT_SET);
        if (health->isDead()) {
            target = nullptr;
            targetHealthHandler = nullptr;
        }
        // One effect instance serves every hit, so a new hit moves it even if it is still playing.
        if (ParticleSystem* fx = _hitFx.get()) {
            fx->transform()->setPosition(transform()->position());
            fx->gameObject()->setActive(true);
            fx->stop();
            fx->play();
        }
    }
    // Runs for whatever was entered, hostile or not: with AngularSpeed 15 the rate restarts
    // between 6 and 18 degrees per second, so the needle flies on through before it swings round.
    currentAngularSpeed = AngularSpeed * Random::range(0.4f, 1.2f);
    findTarget();
}

void HomingNeedleAI::onTriggerStay(Collider& /*other*/) {
    // Contact takes off four times what chasing adds, 640 against 160 degrees per second each
    // second, and the rate stops at zero.
    currentAngularSpeed = std::max(0.0f, currentAngularSpeed - 4.0f * angularSpeedIncrease * Time::deltaTime());
}

} // namespace hm::game

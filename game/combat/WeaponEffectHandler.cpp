/*
 * Drives a continuous firing effect that follows the gun's muzzle and is cut short at obstacles.
 * Each frame decides from the gun, its ammunition and the owner's health whether the effect shows,
 * aims it, casts ahead for the clip distance, and hands origin and distance to the particle
 * material. It needs setShootingHandler for a gun to follow and setRange for its reach.
 */
#include "game/combat/WeaponEffectHandler.h"

#include <algorithm>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Shader.h"
#include "game/combat/AmmoHandler.h"

namespace hm::game {

// The static local makes the property lookup happen once, on the first call.
int WeaponEffectHandler::Origin() {
    static const int id = Shader::propertyToID("_origin");
    return id;
}

int WeaponEffectHandler::ClippingDistance() {
    static const int id = Shader::propertyToID("_clippingDistance");
    return id;
}

void WeaponEffectHandler::awake() {
    if (ParticleSystem* ps = particleSystem.get())
        if (auto* renderer = ps->gameObject()->getComponent<ParticleSystemRenderer>()) _shootingEffectMaterial = renderer->material();
    int excluded = (1 << 4) | (1 << LayerMask::kIgnoreRaycast);
    // A negative index means there is no such layer, and shifting by it would be undefined
    // behaviour.
    if (const int player = LayerMask::nameToLayer("Player"); player >= 0) excluded |= 1 << player;
    _raycastMask = ~excluded;
}

// Sets the clip distance too, so the material gets the full range until a cast shortens it.
void WeaponEffectHandler::setRange(float range) { _particleMaxDistance = _particleClipDistance = range; }

void WeaponEffectHandler::setShootingHandler(PlayerShootingHandler* handler) {
    shootingHandler = handler;
    if (!handler) return;
    if (GameObject* fx = shootingEffect.get()) fx->transform()->setParent(handler->transform(), true);
    healthHandler = handler->gameObject()->getComponent<HealthHandler>();
    if (HealthHandler* health = healthHandler.get()) health->addOnDeathCallback({this, &WeaponEffectHandler::onOwnerDeath});
}

void WeaponEffectHandler::onOwnerDeath(GameObject* /*go*/) { showEffect(false); }

// Without a gun the answer is no, and update relies on that: it uses the gun unchecked once this
// returns true. A missing health or ammunition handler does not block the effect.
bool WeaponEffectHandler::shouldShow() const {
    PlayerShootingHandler* gun = shootingHandler.get();
    if (!gun || !gun->isFiring() || !gun->isPlayerAmmoSystemAvailable) return false;
    if (HealthHandler* health = healthHandler.get(); health && health->isDead()) return false;
    if (AmmoHandler* ammo = gun->getAmmoHandler(); ammo && ammo->IsMagEmpty()) return false;
    return true;
}

void WeaponEffectHandler::showEffect(bool show) {
    GameObject* fx = shootingEffect.get();
    if (fx && fx->activeSelf() != show) fx->setActive(show);
}

void WeaponEffectHandler::update() {
    GameObject* fx = shootingEffect.get();
    if (!fx) return;
    const bool on = shouldShow();
    if (on) {
        PlayerShootingHandler* gun = shootingHandler.get();
        Transform* t = fx->transform();
        // Moved before aiming, because both the direction to the target and the cast below are
        // measured from this position.
        if (Transform* muzzle = gun->bulletSpawn.get()) t->setPosition(muzzle->position());
        Vector3 direction = gun->transform()->forward();
        // A rotating part decides the aim if the gun has one; next comes the target's collider
        // centre, or its position without a collider; failing both, the gun's own forward stays.
        if (Transform* turning = gun->rotatedTransform.get()) {
            direction = turning->forward();
        } else if (GameObject* target = gun->getTarget()) {
            Vector3 centre = target->transform()->position();
            if (auto* collider = target->getComponent<Collider>()) centre = collider->bounds().center;
            const Vector3 to = centre - t->position();
            // Too short a vector has no usable direction, so a target right at the muzzle leaves
            // the previous choice in place.
            if (to.sqrMagnitude() > 1e-8f) direction = to.normalized();
        }
        if (direction.sqrMagnitude() > 1e-8f) t->setForward(direction);
        RaycastHit hit;
        // Reset every frame, so the effect regains full length once an obstacle has gone.
        _particleClipDistance = _particleMaxDistance;
        // The length runs to the centre of the collider hit, not to the contact point, and is
        // capped at the range: with a range of 8, a centre 5 away gives 5 and one 9 away gives 8.
        if (Physics::sphereCast(t->position(), kCastRadius, direction, hit, _particleMaxDistance, _raycastMask))
            if (Collider* c = hit.collider())
                _particleClipDistance = std::min((c->bounds().center - t->position()).magnitude(), _particleMaxDistance);
    }
    showEffect(on);
    if (HealthHandler* health = healthHandler.get(); health && health->isDead()) showEffect(false);
    // Written even while the effect is hidden, so the material already holds current values when
    // it shows again.
    if (Material* m = _shootingEffectMaterial.get()) {
        const Vector3 p = fx->transform()->position();
        m->setVector(Origin(), Vector4(p.x, p.y, p.z, 0.0f));
        m->setFloat(ClippingDistance(), _particleClipDistance);
    }
}

void WeaponEffectHandler::onDisable() { showEffect(false); }

} // namespace hm::game

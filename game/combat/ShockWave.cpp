/*
 * Scales its object from the starting size to the target radius and passes each touched object to
 * collidedWith, which damages those of another side. init supplies the values and starts the
 * growth; update then moves the scale and destroys the object at full size. Trigger contacts and
 * physical collisions share the same hit path.
 */
#include "game/combat/ShockWave.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

void ShockWave::awake() { _startScale = transform()->localScale(); }

void ShockWave::onEnable() { _enabledAt = Time::time(); }

void ShockWave::init(float bulletForce, float dmg, DamageType damageType, HealthType healthType, float r, float t) {
    radius = r;
    time = t;
    for (std::size_t i = 0; i < scaleableParticles.size(); ++i) {
        ParticleSystem* ps = scaleableParticles[i].get();
        if (!ps) continue;
        // Speed is radius over time, so particles keep pace with the ring, each further system 5
        // percent slower: radius 10 over 2 seconds gives 5, 4.75, 4.5.
        ps->main.startSpeed = t > 0.0f ? r / t * (1.0f - 0.05f * static_cast<float>(i)) : 0.0f;
        ps->main.startLifetime = t;
    }
    damage = dmg;
    BulletForce = bulletForce;
    _damageType = damageType;
    type = healthType;
    transform()->setLocalScale(_startScale);
    _armed = true;
    _growStart = Time::time();
}

void ShockWave::update() {
    const float now = Time::time();
    if (!_armed) {
        if (now - _enabledAt > kUnarmedLifetime) destroy(gameObject());
        return;
    }
    // A time of zero or less counts as fully grown, so the wave ends in its first armed update.
    const float k = time > 0.0f ? std::min(1.0f, (now - _growStart) / time) : 1.0f;
    transform()->setLocalScale(Vector3::lerp(_startScale, Vector3(radius, radius, radius), k));
    if (k >= 1.0f) {
        _armed = false;
        destroy(gameObject());
    }
}

float ShockWave::getDmgModifier(GameObject* /*target*/) { return 1.0f; }

void ShockWave::collidedWith(GameObject* object) {
    if (!object) return;
    auto* health = object->getComponent<HealthHandler>();
    if (!health || health->type == type) return;
    const float m = getDmgModifier(object);
    if (health->isDead()) return;
    // Raises the stored force itself, so the push is never below 500.
    if (BulletForce < 1.0f) BulletForce = 1.0f;
    health->getHit(transform()->forward() * BulletForce * 500.0f, m * damage, _damageType, nullptr, false, "",
                   WeaponIds::NOT_SET);
}

void ShockWave::onTriggerEnter(Collider& other) { collidedWith(other.gameObject()); }

void ShockWave::onCollisionEnter(Collision& collision) { collidedWith(collision.gameObject()); }

} // namespace hm::game

#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/DamageType.h"
#include "game/combat/HealthType.h"

namespace hm::game {

// An expanding ring that hits every object of another side it touches. init arms it: it grows to
// its radius over its time at constant speed, then it is gone.
class ShockWave : public Behaviour {
    HM_COMPONENT(ShockWave)

public:
    // An unarmed wave has nothing to grow to; it goes after this many scaled seconds instead of
    // standing in the street for ever.
    static constexpr float kUnarmedLifetime = 2.0f;

    std::vector<Ref<ParticleSystem>> scaleableParticles;

    void init(float bulletForce, float damage, DamageType type, HealthType healthType, float radius, float time);
    // Factor on the damage of a hit on this target.
    virtual float getDmgModifier(GameObject* target);
    virtual void collidedWith(GameObject* object);

    Vector3 startScale() const { return _startScale; }
    bool isArmed() const { return _armed; }
    HealthType side() const { return type; }
    float damage = 0.0f;
    float BulletForce = 0.0f;
    float radius = 0.0f;
    float time = 0.0f;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collision& collision) override;

    DamageType _damageType = DamageType::TYPE_DEFAULT;
    HealthType type = HealthType::TYPE_NONE;
    Vector3 _startScale = Vector3::one();
    bool _armed = false;
    float _growStart = 0.0f;
    float _enabledAt = 0.0f;
};

} // namespace hm::game

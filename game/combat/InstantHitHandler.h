#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/core/WeaponIds.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

class BulletHandler;

// The mover of weapons that hit at once: instead of flying, the projectile casts a fan of rays in
// its first frame; each ray damages the first object it meets when that object is hostile.
class InstantHitHandler : public MovementHandler {
    HM_COMPONENT(InstantHitHandler)

public:
    bool preventTargetLock = false;
    Ref<GameObject> target;
    WeaponIds weaponId = WeaponIds::NOT_SET;
    int numberOfHits = 3;
    float hitSpreadAngle = 15.0f;

    bool hasReachedTarget() override { return false; }
    bool hasTarget() override { return static_cast<bool>(target) || _aimPoint.has_value(); }
    void setTarget(GameObject* object) override;
    void setTarget(Vector3 point) override;
    Vector3 getDirectionVector() override;
    float getTimeToTarget() override { return 0.0f; }

    // ---- state, for tools and tests ----
    bool fired() const { return _fired; }
    float range() const { return _range; }
    float damage() const { return _damage; }
    const std::vector<Ref<ParticleSystem>>& hitEffects() const { return _hitFx; }
    // The ray directions of a shot from a forward direction (flattened, in fan order).
    std::vector<Vector3> rayDirections(Vector3 forward) const;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void fire();

    Ref<BulletHandler> _bullet;
    Ref<Collider> _targetCollider;
    std::optional<Vector3> _aimPoint;
    Vector3 _direction;
    std::vector<Ref<ParticleSystem>> _hitFx;
    bool _fired = false;
    float _damage = 0.0f;
    float _range = 0.0f;
};

} // namespace hm::game

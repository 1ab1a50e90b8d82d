#pragma once

#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"

namespace hm::game {

// A continuous stream at a gun's muzzle (a flame, a beam), shown while the gun fires with ammunition
// loaded; its material is clipped at the first obstacle in the firing direction, so the stream
// never passes through walls.
class WeaponEffectHandler : public Behaviour {
    HM_COMPONENT(WeaponEffectHandler)

public:
    static constexpr float kCastRadius = 0.05f;

    Ref<GameObject> shootingEffect;
    Ref<ParticleSystem> particleSystem;

    static int Origin();
    static int ClippingDistance();

    void setRange(float range);
    void setShootingHandler(PlayerShootingHandler* handler);
    void onOwnerDeath(GameObject* go);

    float clipDistance() const { return _particleClipDistance; }
    int raycastMask() const { return _raycastMask; }

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    bool shouldShow() const;
    void showEffect(bool show);

    Ref<HealthHandler> healthHandler;
    Ref<PlayerShootingHandler> shootingHandler;
    std::shared_ptr<Material> _shootingEffectMaterial;
    float _particleMaxDistance = 0.0f;
    float _particleClipDistance = 0.0f;
    float _checkHitTime = 0.0f;
    int _raycastMask = 0;
};

} // namespace hm::game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/core/PoolIds.h"
#include "game/enemies/ToxicAuraHandler.h"

namespace hm::game {

// On a toxic enemy: keeps a poison cloud around it while it lives (from a second after it is
// enabled) and hands the cloud its blow-up when the enemy dies.
class ToxicAuraSpawner : public Behaviour {
    HM_COMPONENT(ToxicAuraSpawner)

public:
    PoolIds auraEffectPoolId = PoolIds::POOLED_TOXIC_AURA;

    // No cloud for that long. The cloud held now goes back to its pool: left behind it would
    // hang in the street for good, following nothing.
    void DisableAuraForPeriod(float time);

    GameObject* aura() const { return _aura.get(); }
    float disableTime() const { return _disableTime; }

    // Makes a pool for the clouds when none exists (a table row sized to its initial size).
    static void ensurePool(PoolIds id);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void releaseAura(bool switchOff);

    Ref<GameObject> _aura;
    Ref<HealthHandler> _healthHandler;
    Ref<ToxicAuraHandler> _auraHandler;
    float _disableTime = 0.0f;
};

} // namespace hm::game

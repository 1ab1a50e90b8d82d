#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/AssetRef.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/Skill.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// Throws pooled items around its object (mines from a mine field, bomblets from a cluster), once
// its time is up or when its object dies, with a chance and a count the gear's skill may raise.
// It works between activate (the placing gear item hands over its owner) and reset.
class SpawnItems : public Behaviour, public IResetable {
    HM_COMPONENT(SpawnItems)

public:
    static constexpr float kSpawnDistance = 1.5f;

    // ---- authored ----
    std::vector<PoolIds> spawnIds;
    int count = 0;
    float chance = 1.0f;
    float spawnForce = 0.0f;
    float onTimer = 0.0f;
    bool onDeath = false;
    AssetRef<Skill> countIncreaseSkill;

    void activate(GameObject* inOwner);
    void reset() override { _isActivated = false; }
    // Throws one batch now (the time or the death decides when).
    void spawnItems();
    int getCount();

    bool isActivated() const { return _isActivated; }
    GameObject* owner() const { return _owner.get(); }
    bool poolCreated() const { return isPoolCreated; }

protected:
    void start() override;
    void update() override;

private:
    Ref<HealthHandler> _healthHandler;
    float _startTimeStamp = 0.0f;
    bool _isActivated = false;
    bool isPoolCreated = false;
    Ref<GameObject> _owner;
};

} // namespace hm::game

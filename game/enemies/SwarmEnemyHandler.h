#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Marks a member of a swarm: a body 20% bigger with a skull over its head. Switched off, it puts
// the body back to its size and removes itself.
class SwarmEnemyHandler : public Behaviour {
    HM_COMPONENT(SwarmEnemyHandler)

public:
    static constexpr const char* kSkullPath = "Prefabs/LevelPieces/Objectives/SwarmSkullSprite";

    void setSizeGrowth(float size);
    float sizeGrowth() const { return _sizeGrowth; }
    GameObject* skullSprite() const { return _skullSprite.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    float _sizeGrowth = 1.2f;
    Ref<GameObject> _skullSprite;
    Vector3 _orginalScale = Vector3::one();
    bool _applied = false;
};

} // namespace hm::game

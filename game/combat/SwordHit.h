#pragma once

#include "engine/core/Behaviour.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"

namespace hm::game {

// The sweep of the hero's sword super-attack, once, when its object comes into play: the hostiles
// in a cone in front of the hero are cut, and every hostile around him (behind him too) is pushed
// away.
class SwordHit : public Behaviour {
    HM_COMPONENT(SwordHit)

public:
    AssetRef<Skill> SwordSkillReference;
    float RadiusBase = 0.2f;
    float AngleDegrees = 120.0f;
    float PushRadius = 7.0f;
    float PushStrength = 10.0f;

    void HitWave();

protected:
    void start() override { HitWave(); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

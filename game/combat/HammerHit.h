#pragma once

#include "engine/core/Behaviour.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"

namespace hm::game {

// The shock wave of the hammer skill: one area blow at its object's position when it comes into
// play, counted as gear damage.
class HammerHit : public Behaviour {
    HM_COMPONENT(HammerHit)

public:
    AssetRef<Skill> HammerSkillReference;
    float ExplosionForceBase = 100.0f;

    void Blow();

protected:
    void start() override { Blow(); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

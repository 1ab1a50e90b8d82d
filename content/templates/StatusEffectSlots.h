#pragma once

#include "engine/core/GameObject.h"

namespace hm::content {

// How well an actor withstands each kind of status effect (0 none, 1 immune to its damage and
// length).
struct StatusResistances {
    float burning = 0.0f;
    float stunned = 0.0f;
    float poisoned = 0.0f;
    float staggered = 0.0f;
    float frozen = 0.0f;
};

// The actor's status-effect component with one slot per kind, each with its visual (flames, a
// poison cloud, stars over the head, a jolt, an ice block), damage type and resistance, placed for
// a body of that height.
void addStatusEffectSlots(GameObject* root, float bodyHeight, const StatusResistances& resistances = {});

// Registers the visuals' templates.
void registerStatusEffectVisuals();

} // namespace hm::content

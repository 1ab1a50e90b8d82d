#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {
class BoxCollider;
class GameObject;
class Transform;
}

namespace hm::content {

// Gives a building the trigger that fades it to see-through while the hero stands behind it (as
// the play camera sees it). `box` is the building's solid collider, which sizes the trigger; every
// renderer under the building fades except glass. The map builder may narrow the trigger with
// `fadeOverSize` (-0.1 between close neighbours).
void addBuildingFade(GameObject* building, BoxCollider* box, float fadeOverSize = 1.0f);

// An apartment block standing on `position` (its footprint's centre at ground level): a bevelled
// body of `size`, window rows (glass, which never fades), a door, a ledge and a roof, a solid box
// collider, and its fade trigger.
GameObject* buildApartmentBlock(Transform* parent, Vector3 position, Vector3 size, Color wall, Color roof,
                                int layer, float fadeOverSize = 1.0f);

// The two see-through materials building fades swap in.
void registerBuildingMaterials();

} // namespace hm::content

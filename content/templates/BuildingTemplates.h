#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {
class GameObject;
class Transform;
}

namespace hm::content {

// An apartment block standing on `position` (its footprint's centre at ground level): a bevelled
// body of `size`, window rows (glass, which never fades), a door, a ledge and a roof, a solid box
// collider, and the trigger that fades it while the hero stands behind it. The map builder may
// narrow the trigger with `fadeOverSize` (-0.1 between close neighbours).
GameObject* buildApartmentBlock(Transform* parent, Vector3 position, Vector3 size, Color wall, Color roof,
                                int layer, float fadeOverSize = 1.0f);

// The two see-through materials building fades swap in.
void registerBuildingMaterials();

} // namespace hm::content

#pragma once

namespace hm {
class BoxCollider;
class GameObject;
}

namespace hm::content {

// Gives a building the trigger that fades it to see-through while the hero stands behind it (as
// the play camera sees it). `box` is the building's solid collider, which sizes the trigger; every
// renderer under the building fades except glass. The map builder may narrow the trigger with
// `fadeOverSize` (-0.1 between close neighbours).
void addBuildingFade(GameObject* building, BoxCollider* box, float fadeOverSize = 1.0f);

// The two see-through materials building fades swap in.
void registerBuildingMaterials();

} // namespace hm::content

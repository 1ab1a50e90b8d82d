#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace hm {
class Transform;
}

namespace hm::game {

// Places a heads-up element (a RectTransform on an overlay canvas) over `owner`'s world position
// plus `worldOffset`, as the main camera sees it. Nothing happens without an owner, a main camera
// or a RectTransform.
void followOwnerOnScreen(Transform* element, const GameObject* owner, Vector3 worldOffset);

} // namespace hm::game

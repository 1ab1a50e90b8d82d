#pragma once

#include "engine/core/GameObject.h"

namespace hm {
class Canvas;
class RectTransform;
}

namespace hm::game {

// Places a heads-up element (centre-anchored in a screen-filling parent) over `owner` as the main
// camera sees it, `offsetY` canvas units higher: the owner's viewport point is taken through the
// user-interface camera to pixels from the screen centre, then into canvas units. Without a main
// camera nothing moves; without a user-interface camera the screen's own size stands in.
void followOwnerOnScreen(RectTransform* element, const GameObject* owner, const Canvas* canvas, float offsetY);

} // namespace hm::game

/*
 * Steps animation toward 0 or 1 by unscaled time, clamps the overshoot and maps it to mirrored
 * offsets: the top stripe sits at 45 for 0, 0 for 0.5 and -45 for 1.
 */
#include "game/menus/tutorials/CinemaStripes.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace hm::game {

void CinemaStripes::update() {
    const float dt = Time::unscaledDeltaTime();
    if (animTarget && animation < 1.0f) animation += dt;
    if (!animTarget && animation > 0.0f) animation -= dt;
    animation = std::clamp(animation, 0.0f, 1.0f);
    if (RectTransform* top = TopStripe.get()) top->setAnchoredPosition(Vector2(0, 45.0f - 90.0f * animation));
    if (RectTransform* bottom = BottonStripe.get()) bottom->setAnchoredPosition(Vector2(0, -45.0f + 90.0f * animation));
}

} // namespace hm::game

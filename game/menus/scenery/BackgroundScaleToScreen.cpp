/*
 * Sets the picture's width once at start from the screen's aspect ratio; a later change of screen
 * size is not followed.
 */
#include "game/menus/scenery/BackgroundScaleToScreen.h"

#include "engine/core/Transform.h"
#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void BackgroundScaleToScreen::start() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || Screen::height() <= 0) return;
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // On a 2400 by 1000 screen the aspect is 2.4, so a rect 1000 high gets a size delta of 2400
    // across.
    if (aspect > 2) rect->setSizeDelta(Vector2(aspect * rect->rect().height, 0));
}

} // namespace hm::game

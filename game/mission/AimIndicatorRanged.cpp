/*
 * Draws the strip by scaling the wrapper along z to the current distance and tinting the sprite by
 * whether shooting is allowed. Colour and alpha have separate writers: drawing sets the colour,
 * the base class's tweens set the alpha.
 */
#include "game/mission/AimIndicatorRanged.h"

namespace hm::game {

void AimIndicatorRanged::SetAlpha(float alpha) {
    if (!IndicatorSpriteRenderer) return;
    Color c = IndicatorSpriteRenderer->color();
    c.a = alpha;
    IndicatorSpriteRenderer->setColor(c);
}

float AimIndicatorRanged::GetAlpha() { return IndicatorSpriteRenderer ? IndicatorSpriteRenderer->color().a : 0.0f; }

void AimIndicatorRanged::HideIndicator() {
    if (IndicatorSpriteRenderer) IndicatorSpriteRenderer->setColor(Color(1, 1, 1, 0));
}

void AimIndicatorRanged::DrawIndicator() {
    if (Wrapper) {
        Vector3 s = Wrapper->localScale();
        Wrapper->setLocalScale({s.x, s.y, _distance});
    }
    if (IndicatorSpriteRenderer) {
        Color base = _canShoot ? TargetAimColor : Color(1, 0, 0, 1);
        // Keeps the sprite's present alpha; using that of base would undo the fade on each redraw.
        IndicatorSpriteRenderer->setColor(Color(base.r, base.g, base.b, IndicatorSpriteRenderer->color().a));
    }
}

} // namespace hm::game

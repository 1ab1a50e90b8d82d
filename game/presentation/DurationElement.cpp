#include "game/presentation/DurationElement.h"

#include <algorithm>
#include <cmath>

#include "game/presentation/ScreenFollow.h"

namespace hm::game {

void DurationElement::setFraction(float fraction) {
    _fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    if (fillImage) fillImage->setFillAmount(_fraction);
}

void DurationElement::lateUpdate() { followOwnerOnScreen(transform(), _owner.get(), worldOffset); }

} // namespace hm::game

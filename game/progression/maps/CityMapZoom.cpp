/*
 * Scales the map transform to suit the aspect ratio, taken from the camera if set, otherwise from
 * the screen.
 */
#include "game/progression/maps/CityMapZoom.h"

#include <algorithm>

#include "engine/app/Screen.h"

namespace hm::game {

Vector3 CityMapZoom::zoomFor(float aspect) const {
    // From maxAsp upward t is 0, giving maxZoom.
    const float t = std::clamp((maxAsp - aspect) * 100.0f / (maxAsp - minAsp), 0.0f, 1.0f);
    return Vector3::lerp(maxZoom, minZoom, t);
}

void CityMapZoom::ZoomMap() {
    if (!zoomTransform) return;
    // Zero height falls back to 16:9, avoiding division by zero.
    float aspect = Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 16.0f / 9.0f;
    if (mainCamera) aspect = mainCamera->aspect();
    zoomTransform->setLocalScale(zoomFor(aspect));
}

} // namespace hm::game

/*
 * Maps points between spaces by finding a fraction of one range and applying it to another. Screen
 * pixels count down from the top left here, while the cameras count up from the bottom, so each
 * crossing flips y. Missing cameras, elements or canvases give (0, 0) from the conversions.
 */
#include "game/core/UIExtensions.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"

namespace hm::game {

Vector2 UIExtensions::WorldPositionToScreenPixels(Vector3 worldPoint, const Camera* worldspaceCamera,
                                                  const Camera* uiCamera, const RectTransform* displayingUIElement) {
    if (!worldspaceCamera || !uiCamera || !displayingUIElement) return Vector2(0, 0);
    Vector3 corners[4];
    displayingUIElement->getWorldCorners(corners);
    // Smallest and largest x and y are searched for because a rotated element can have any corner
    // at its extremes.
    Vector3 low = corners[0], high = corners[0];
    for (const Vector3& c : corners) {
        low.x = std::min(low.x, c.x);
        low.y = std::min(low.y, c.y);
        high.x = std::max(high.x, c.x);
        high.y = std::max(high.y, c.y);
    }
    low.z = high.z = 0.0f;
    const Vector3 L = uiCamera->worldToScreenPoint(low);
    const Vector3 H = uiCamera->worldToScreenPoint(high);
    const Vector3 p = worldspaceCamera->worldToScreenPoint(worldPoint);
    // The fractions are not clamped, so a point outside the camera's picture lands outside the
    // element. With a 200 pixel wide picture, x = 50 gives u = 0.25; an element spanning 100 to
    // 500 then yields 200.
    const float u = Utils::ScaleValue(p.x, 0.0f, static_cast<float>(worldspaceCamera->pixelWidth()), 0.0f, 1.0f);
    const float v = Utils::ScaleValue(p.y, 0.0f, static_cast<float>(worldspaceCamera->pixelHeight()), 0.0f, 1.0f);
    const float x = L.x + u * (H.x - L.x);
    const float y = L.y + v * (H.y - L.y);
    return Vector2(x, static_cast<float>(Screen::height()) - y);
}

Vector2 UIExtensions::WorldPositionToScreenPixels(const Transform* worldTransform, const Camera* worldspaceCamera,
                                                  const Camera* uiCamera, const RectTransform* displayingUIElement) {
    if (!worldTransform) return Vector2(0, 0);
    return WorldPositionToScreenPixels(worldTransform->position(), worldspaceCamera, uiCamera, displayingUIElement);
}

Vector2 UIExtensions::ScreenPixelPositionToUI(Vector2 screenPixelPoint, const RectTransform* uiCanvas) {
    if (!uiCanvas) return Vector2(0, 0);
    const Rect r = uiCanvas->rect();
    const float x = Utils::ScaleValue(screenPixelPoint.x, 0.0f, static_cast<float>(Screen::width()), r.xMin(), r.xMax());
    // The target range is reversed to flip y: on a 1000 pixel high screen and a canvas from -500
    // to 500, y = 250 becomes 250 and y = 0 becomes 500.
    const float y = Utils::ScaleValue(screenPixelPoint.y, 0.0f, static_cast<float>(Screen::height()), r.yMax(), r.yMin());
    return Vector2(x, y);
}

void UIExtensions::MoveToScreenPixelPosition(RectTransform* transform, const RectTransform* uiCanvas,
                                             Vector2 screenPixels) {
    if (!transform) return;
    transform->setAnchoredPosition(ScreenPixelPositionToUI(screenPixels, uiCanvas));
}

void UIExtensions::MoveToScreenPixelPosition(Transform* transform, Vector2 screenPixelCoord, const Camera* camera3D,
                                             float depthFromCameraDistance) {
    if (!transform || !camera3D) return;
    const Ray ray = camera3D->screenPointToRay(
        Vector3(screenPixelCoord.x, static_cast<float>(Screen::height()) - screenPixelCoord.y, 0.0f));
    float distance = depthFromCameraDistance;
    // The distance is a straight line from the camera and is applied along the ray, not along the
    // viewing axis.
    if (distance < 0.0f) distance = Vector3::distance(camera3D->transform()->position(), transform->position());
    transform->setPosition(ray.origin + ray.direction * distance);
}

} // namespace hm::game

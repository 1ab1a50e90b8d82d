#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {
class Camera;
class RectTransform;
class Transform;
}

namespace hm::game {

// Conversions between world points, screen pixels (origin top left) and interface positions.
class UIExtensions {
public:
    // Where a world point seen by worldspaceCamera appears on screen when that camera's picture is
    // shown by displayingUIElement (a render-texture preview), in pixels from the top left.
    static Vector2 WorldPositionToScreenPixels(Vector3 worldPoint, const Camera* worldspaceCamera, const Camera* uiCamera,
                                               const RectTransform* displayingUIElement);
    static Vector2 WorldPositionToScreenPixels(const Transform* worldTransform, const Camera* worldspaceCamera,
                                               const Camera* uiCamera, const RectTransform* displayingUIElement);
    // Screen pixels (top-left origin) to a position inside the canvas's rectangle.
    static Vector2 ScreenPixelPositionToUI(Vector2 screenPixelPoint, const RectTransform* uiCanvas);
    static void MoveToScreenPixelPosition(RectTransform* transform, const RectTransform* uiCanvas, Vector2 screenPixels);
    // Puts a world object under a screen pixel, depthFromCameraDistance in front of the camera
    // (a negative depth keeps its current distance).
    static void MoveToScreenPixelPosition(Transform* transform, Vector2 screenPixelCoord, const Camera* camera3D,
                                          float depthFromCameraDistance);
};

} // namespace hm::game

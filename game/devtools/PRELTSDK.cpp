/*
 * Turns UI elements into top-left-based pixel rectangles and wraps them as buttons and text boxes.
 * Both FromTransform functions go through GetScreenSpaceRect, which projects through a camera or
 * works from position, scale and pivot, depending on the canvas. Its exception passes through them
 * unhandled.
 */
#include "game/devtools/PRELTSDK.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hm::game::prelt {

// Only one of the two texts is filled; the other stays empty.
ExecCommandResult::ExecCommandResult(int errorCode, const std::string& message) : ErrorCode(errorCode) {
    if (errorCode == ResponseCodes::SUCCESS) Response = message;
    else ErrorMessage = message;
}

AnalyticsEvent& AnalyticsEvent::NullEvent() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static AnalyticsEventNull instance;
    return instance;
}

Rect UIUtils::GetScreenSpaceRect(const RectTransform& element, int& screenWidth, int& screenHeight) {
    const GameObject* go = element.gameObject();
    const Canvas* canvas = go ? go->getComponentInParent<Canvas>() : nullptr;
    // An element without a canvas takes the overlay path below, which needs no camera.
    if (canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
        const Camera* camera = canvas->worldCamera();
        if (!camera) throw ScreenInfoException("No Camera attached for Transform " + (go ? go->name() : std::string()));
        screenWidth = camera->pixelWidth();
        screenHeight = camera->pixelHeight();
        Vector3 corners[4];
        element.getWorldCorners(corners);
        // Corners 1 and 3 are opposite, so these two are enough to span the rectangle.
        Vector3 topLeft = camera->worldToScreenPoint(corners[1]);
        Vector3 bottomRight = camera->worldToScreenPoint(corners[3]);
        // Flips y from bottom-up to top-down: on a screen 1000 high, 900 becomes 100.
        topLeft.y = static_cast<float>(screenHeight) - topLeft.y;
        bottomRight.y = static_cast<float>(screenHeight) - bottomRight.y;
        return Rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
    const Vector3 scale = element.lossyScale();
    const Rect local = element.rect();
    const Vector2 size(local.width * scale.x, local.height * scale.y);
    const Vector3 position = element.position();
    const Vector2 pivot = element.pivot();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    // With height 1000, position y 300, size 100 and pivot 0.5, the top is 1000 - 300 - 50 = 650.
    return Rect(position.x - size.x * pivot.x,
                static_cast<float>(screenHeight) - position.y - size.y * (1.0f - pivot.y), size.x, size.y);
}

Button Button::FromTransform(const RectTransform& element, const std::string& name, const std::string& id) {
    int width = 0, height = 0;
    const Rect rect = UIUtils::GetScreenSpaceRect(element, width, height);
    Button button;
    button.Name = !name.empty() ? name : (element.gameObject() ? element.gameObject()->name() : std::string());
    button.Id = id;
    // The center is a fraction of the screen, not pixels; a zero screen size gives 0 instead of a
    // division by zero.
    button.Center = Vector2(width > 0 ? (rect.x + rect.width / 2) / static_cast<float>(width) : 0.0f,
                            height > 0 ? (rect.y + rect.height / 2) / static_cast<float>(height) : 0.0f);
    button.PositionRect = rect;
    return button;
}

TextBox TextBox::FromTransform(const RectTransform& element, const std::string& name, const std::string& id) {
    int width = 0, height = 0;
    TextBox box;
    box.PositionRect = UIUtils::GetScreenSpaceRect(element, width, height);
    box.Name = !name.empty() ? name : (element.gameObject() ? element.gameObject()->name() : std::string());
    box.Id = id;
    return box;
}

} // namespace hm::game::prelt

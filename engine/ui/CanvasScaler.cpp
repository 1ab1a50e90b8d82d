/*
 * Turns the screen size, or the pixel rect of the canvas's camera, into the canvas scale factor.
 * Canvas::fitToScreen asks computeScaleFactor for it while the scaler is enabled, and onEnable
 * forces one fit so that the scaler takes effect at once.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace hm {

void CanvasScaler::onEnable() {
  if (auto* c = getComponent<Canvas>()) c->fitToScreen();
}

float CanvasScaler::scaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
  // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes.
  if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
  const float sx = screen.x / reference.x;
  const float sy = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blend in log space so that matching halfway between a wider and a taller screen is fair.
      const float m = std::clamp(match, 0.0f, 1.0f);
      // A 1600x600 screen against 800x600 has ratios 2 and 1: match 0 gives 2, match 1 gives 1,
      // and 0.5 gives 2^0.5, about 1.41.
      return std::pow(2.0f, std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
    }
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area on screen.
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
  }
  return 1.0f;
}

float CanvasScaler::computeScaleFactor(const Canvas* canvas) const {
  Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (canvas && canvas->renderMode() == RenderMode::ScreenSpaceCamera && canvas->worldCamera())
    screen = canvas->worldCamera()->pixelRect().size();
  float f = 1.0f;
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      f = scaleFactor;
      break;
    case ScaleMode::ScaleWithScreenSize:
      f = scaleFor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
      break;
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::dpi();
      if (!(dpi > 0)) dpi = fallbackScreenDPI;
      f = physicalDpi > 0 ? dpi / physicalDpi : 1.0f;
      break;
    }
  }
  return (f > 0 && std::isfinite(f)) ? f : 1.0f;
}

}  // namespace hm

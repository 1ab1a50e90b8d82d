#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace hm {
class Canvas;

// Sizes a root screen-space canvas: constant pixels, or scaled so a layout made for a reference
// resolution fits the screen.
class CanvasScaler : public Behaviour {
  HM_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  bool disallowMultiple() const override { return true; }
  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                     // ConstantPixelSize
  Vector2 referenceResolution{800, 600};        // ScaleWithScreenSize
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;              // 0 = match width, 1 = match height
  float physicalDpi = 96.0f;                    // ConstantPhysicalSize: the dpi one unit is drawn at
  float fallbackScreenDPI = 96.0f;

  // The canvas scale factor for the current screen (or the camera's pixel rect).
  float computeScaleFactor(const Canvas* canvas) const;
  static float scaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
};

}  // namespace hm

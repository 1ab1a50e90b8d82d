#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm {
class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a piece of UI. A root canvas in screen space fits the screen: an overlay one spans
// the screen's pixels (its world space is screen pixels), a camera one stands planeDistance in front
// of its camera and fills its view. A world-space canvas is placed like any object. A nested canvas
// with overrideSorting draws in its own sorting order instead of inside its parent.
class Canvas : public Behaviour {
  HM_COMPONENT(Canvas)

 public:
  Canvas() = default;
  Canvas(const Canvas& o);

  bool disallowMultiple() const override { return true; }
  bool usesFrameUpdates() const override { return false; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode m);
  // The camera a ScreenSpaceCamera canvas stands in front of, or that views a WorldSpace canvas
  // (the main camera when none is set). A camera canvas without one behaves as an overlay.
  Camera* worldCamera() const;
  void setWorldCamera(Camera* camera);
  float planeDistance = 100.0f;
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  // Canvases draw (and take pointer input) by sorting layer first, then by sortingOrder. The
  // layers are named in drawing order; "Default" is always there, and an unknown name counts
  // as "Default".
  static void setSortingLayers(const std::vector<std::string>& namesInOrder);
  static const std::vector<std::string>& sortingLayers();
  static int sortingLayerValue(const std::string& name);
  // The key this canvas sorts by: its layer's rank, then its sortingOrder.
  int sortingKey() const;
  // Screen pixels per canvas unit (root screen-space canvases; a CanvasScaler sets it).
  float scaleFactor() const;
  void setScaleFactor(float f);
  float referencePixelsPerUnit = 100.0f;
  bool pixelPerfect = false;

  bool isRootCanvas() const;
  // Whether `go` itself holds a canvas that is on: what stops the walk up from a canvas to its root.
  static bool holdsCanvasOn(const GameObject* go);
  Canvas* rootCanvas() const;
  // The canvas this one draws inside: itself when it is a root or overrides sorting.
  const Canvas* sortingCanvas() const;
  RectTransform* rectTransform() const;
  // The camera events and drawing go through: null for overlays (and camera canvases without one).
  Camera* eventCamera() const;
  // What eventCamera answers when this canvas is a root: its own mode and camera decide. For a
  // caller that already knows it is one, without the walk up the ancestors.
  Camera* eventCameraAsRoot() const;

  // Fits a root screen-space canvas to the screen now (the UI pass also does it every frame).
  void fitToScreen();

  // Changes whenever a canvas appears, goes or changes mode, and whenever any object is moved under
  // another parent: cached canvas lookups refresh.
  static unsigned hierarchyEpoch();
  static void bumpHierarchyEpoch();

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
  bool registered_ = false;
};

}  // namespace hm

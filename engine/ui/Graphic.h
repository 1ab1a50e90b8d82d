#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/VertexHelper.h"

namespace hm {
class Camera;
class Transform;
class Material;
class Texture;
class Canvas;
class RectTransform;

// What the UI pass made of a graphic's geometry in its last frame (vertices placed on the screen
// or in the world, coloured), with what it was made from: reused while none of that has changed.
struct GraphicDrawCache {
  std::vector<UiVertex> vertices;
  Vector2 min, max;
  const Transform* transform = nullptr;
  unsigned transformVersion = 0;
  uint64_t meshVersion = 0;
  Color tint;
  float alpha = 0;
  bool grey = false;
  bool valid = false;
};

// Anything the UI draws. Subclasses build their geometry in local space in onPopulateMesh; it is
// kept until something marks it dirty or the rect changes shape. The drawn colour is color() times
// tint(), the colour state transitions fade (crossFadeColor), times the canvas groups' alpha.
class Graphic : public Behaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic& o);
  ~Graphic() override;

  bool usesFrameUpdates() const override { return false; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  Color color() const { return color_; }
  virtual void setColor(Color c);
  // Null means the default UI material; setting null puts the default back.
  std::shared_ptr<Material> material() const;
  void setMaterial(std::shared_ptr<Material> m);
  bool hasCustomMaterial() const { return material_ != nullptr; }
  static std::shared_ptr<Material> defaultGraphicMaterial();
  // The texture sampled: null draws untextured (white).
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

  bool raycastTarget = true;
  // Clipped by RectMask2D / Mask ancestors.
  bool maskable = true;

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above this object (cached).
  Canvas* canvas() const;
  // Draw order in its canvas at the last UI pass (-1 when not drawn).
  int depth() const { return depth_; }

  // The colour transitions write (kept apart from color so code and transitions do not fight).
  Color tint() const { return tint_; }
  void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // Advances a running fade; the UI pass calls it every frame. False once there is none.
  bool stepFade(float scaledDt, float unscaledDt);

  void setVerticesDirty() { meshDirty_ = true; }
  virtual void setLayoutDirty();
  void setAllDirty() {
    setVerticesDirty();
    setLayoutDirty();
  }
  // Local-space geometry, rebuilt first when dirty or when the rect changed.
  const VertexHelper& mesh();
  // Custom geometry: override to draw something other than the rect.
  virtual void onPopulateMesh(VertexHelper& vh);
  virtual void setNativeSize() {}

  // Whether a screen point that lies inside the rect counts as a hit (alpha tests, shaped buttons).
  virtual bool isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  // UI pass bookkeeping.
  void setDepth(int d) { depth_ = d; }
  // Changes each time the local geometry is rebuilt.
  uint64_t meshVersion() const { return meshVersion_; }
  GraphicDrawCache& drawCache() { return drawCache_; }
  // Text rebuilds when the pixel scale it was rasterised at changes.
  virtual void setPixelScale(float) {}

 protected:
  // True when the geometry must be rebuilt for reasons the base cannot see.
  virtual bool meshStale() const { return false; }

 private:
  Color color_ = Color::white();
  std::shared_ptr<Material> material_;
  Color tint_ = Color::white();
  struct Fade {
    Color from, to;
    float duration = 0, elapsed = 0;
    bool unscaled = true;
    bool active = false;
  } fade_;
  VertexHelper mesh_;
  Rect meshRect_;
  bool meshDirty_ = true;
  uint64_t meshVersion_ = 0;
  GraphicDrawCache drawCache_;
  int depth_ = -1;
  mutable Ref<Canvas> canvas_;
  mutable unsigned canvasEpoch_ = 0;
};

}  // namespace hm

#pragma once
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace hm {
class Sprite;

// A sprite drawn in a rect: stretched (Simple), nine-sliced by the sprite's borders (Sliced),
// repeated (Tiled) or partly filled (Filled: horizontal, vertical or radial, from a fill origin).
class Image : public Graphic, public ILayoutElement {
  HM_COMPONENT(Image)

 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image& o) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  // Shown instead of sprite while set (null shows sprite again).
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void setOverrideSprite(std::shared_ptr<Sprite> s);
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool v);
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool v);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool v);
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void setPixelsPerUnitMultiplier(float m);
  // A hit needs at least this alpha in the sprite's pixels (0: the whole rect hits).
  float alphaHitTestMinimumThreshold = 0;

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  void setNativeSize() override;
  std::shared_ptr<Texture> mainTexture() const override;
  void onPopulateMesh(VertexHelper& vh) override;
  bool isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  // The filled region of a radial fill as a fan: the centre first, then the outline in order.
  // Empty for an amount of 0.
  static std::vector<Vector2> radialFillPolygon(const Rect& rect, FillMethod method, int origin, float amount,
                                                bool clockwise);

 private:
  Rect drawingRect() const;
  Rect spriteUv() const;
  void populateSimple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;
  void populateSliced(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;
  void populateTiled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;
  void populateFilled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  float ppuMultiplier_ = 1.0f;
};

}  // namespace hm

#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace hm {

// A rectangle of a texture shown as a picture: by sprite renderers in the world (pixelsPerUnit
// pixels to a unit) and by UI images.
class Sprite : public Object, public std::enable_shared_from_this<Sprite> {
 public:
  // rect in pixels of the texture (clipped to it, with a logged error when it reaches outside);
  // pivot normalised within the rect; border (left, bottom, right, top) in pixels for sliced UI.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
         Vector4 border = {});
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {}) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
  }

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // The rect in texture coordinates (0..1).
  Rect uvRect() const;
  // Local bounds of the sprite drawn at scale 1 (z extent 0).
  Bounds bounds() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace hm

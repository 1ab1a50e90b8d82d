/*
 * Turns a pixel rectangle of a texture into texture coordinates and local bounds. The constructor
 * replaces a missing texture and a pixelsPerUnit of zero or less, so the later conversions need no
 * checks of their own for them.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : Object("Sprite"), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {
  if (!texture_) {
    Debug::logError("Sprite made without a texture; it shows white");
    texture_ = Texture2D::whiteTexture();
  }
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // Each edge is clamped separately: on a 64-wide texture, x from 50 to 80 becomes 50 to 64, and a
  // rect wholly outside shrinks to no size.
  Rect clipped = Rect::minMaxRect(std::clamp(rect.xMin(), 0.0f, w), std::clamp(rect.yMin(), 0.0f, h),
                                  std::clamp(rect.xMax(), 0.0f, w), std::clamp(rect.yMax(), 0.0f, h));
  if (!(clipped == rect)) {
    Debug::logError("Sprite rect reaches outside its " + std::to_string(texture_->width()) + "x" +
                    std::to_string(texture_->height()) + " texture; clipped");
    rect_ = clipped;
  }
  if (pixelsPerUnit_ <= 0) {
    Debug::logError("Sprite pixelsPerUnit must be positive; using 100");
    pixelsPerUnit_ = 100.0f;
  }
}

Rect Sprite::uvRect() const {
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Bounds Sprite::bounds() const {
  const float w = rect_.width / pixelsPerUnit_, h = rect_.height / pixelsPerUnit_;
  // The pivot sits at the local origin: 200x100 pixels at 100 per unit with pivot (0, 0) gives a
  // 2x1 box centred on (1, 0.5).
  Vector3 center{(0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0};
  return Bounds(center, Vector3(w, h, 0));
}

}  // namespace hm

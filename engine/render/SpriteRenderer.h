/*
 * Component that shows one sprite; its setters count edits, and the quad it hands out is built
 * lazily from the stored sprite, colour and flips.
 */
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hm {

// Draws a sprite as a quad in the object's XY plane, tinted by `color`.
class SpriteRenderer : public Renderer {
  HM_COMPONENT(SpriteRenderer)

 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  Color color() const { return color_; }
  void setColor(Color c);
  bool flipX() const { return flipX_; }
  void setFlipX(bool v);
  bool flipY() const { return flipY_; }
  void setFlipY(bool v);

  const Mesh* renderMesh() const override;
  const Texture* mainTextureOverride() const override { return sprite_ ? sprite_->texture().get() : nullptr; }

 protected:
  // The edit count doubles as the version, so a change shows up here even before the quad is
  // rebuilt.
  uint64_t contentVersion() const override { return edits_; }

 private:
  void rebuild() const;
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  // Starts above builtEdits_, so the first renderMesh() with a sprite builds.
  uint64_t edits_ = 1;
  mutable uint64_t builtEdits_ = 0;
  mutable std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm

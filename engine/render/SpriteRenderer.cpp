/*
 * Builds the small mesh a sprite is drawn with. The setters store the new look and raise edits_;
 * renderMesh() compares that count with builtEdits_ and calls rebuild() when they differ, so an
 * unchanged sprite costs no mesh work.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace hm {

SpriteRenderer::SpriteRenderer() { setSharedMaterial(Material::defaultSpriteMaterial()); }

// Mesh and counters keep their defaults, so the copy builds its own quad on first use.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other), sprite_(other.sprite_), color_(other.color_), flipX_(other.flipX_), flipY_(other.flipY_) {}

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> s) {
  sprite_ = std::move(s);
  ++edits_;
}

void SpriteRenderer::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  ++edits_;
}

void SpriteRenderer::setFlipX(bool v) {
  flipX_ = v;
  ++edits_;
}

void SpriteRenderer::setFlipY(bool v) {
  flipY_ = v;
  ++edits_;
}

const Mesh* SpriteRenderer::renderMesh() const {
  // rebuild() reads the sprite, so it must not run without one.
  if (!sprite_) return nullptr;
  if (builtEdits_ != edits_) rebuild();
  return mesh_.get();
}

void SpriteRenderer::rebuild() const {
  // Each renderer keeps its own small quad: the colour lives in its vertices, so renderers
  // sharing one material can still be tinted apart.
  if (!mesh_) {
    mesh_ = Mesh::create("Sprite");
    mesh_->markDynamic();
  }
  Bounds b = sprite_->bounds();
  Vector3 lo = b.min(), hi = b.max();
  Rect uv = sprite_->uvRect();
  float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
  // Swapping the UV ends mirrors the picture while the corners and the triangle winding stay the
  // same.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  mesh_->clear();
  mesh_->setVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
  mesh_->setUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
  mesh_->setColors({color_, color_, color_, color_});
  mesh_->setNormals({Vector3::back(), Vector3::back(), Vector3::back(), Vector3::back()});
  mesh_->setTriangles({0, 1, 2, 0, 2, 3});
  builtEdits_ = edits_;
}

}  // namespace hm

#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/time/Time.h"

namespace hm {

TrailRenderer::TrailRenderer() : mesh_(Mesh::create("Trail")) {
  mesh_->markDynamic();
  setSharedMaterial(Material::defaultLineMaterial());
  shadowCastingMode = ShadowCastingMode::Off;
}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      widthMultiplier(other.widthMultiplier),
      startColor(other.startColor),
      endColor(other.endColor),
      emitting(other.emitting),
      mesh_(Mesh::create("Trail")) {
  // The copy stands somewhere else: it starts without the original's streak.
  mesh_->markDynamic();
}

void TrailRenderer::clear() {
  points_.clear();
  mesh_->clear();
}

Vector3 TrailRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::onEnable() {
  Renderer::onEnable();
  // Re-enabled (a pooled object handed out again): start afresh where it stands.
  points_.clear();
}

void TrailRenderer::advance() {
  const double now = Time::timeAsDouble();
  const double life = std::max(0.0f, time);
  std::erase_if(points_, [&](const Point& p) { return now - p.born > life; });
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || Vector3::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailRenderer::prepareForRender(const Camera* cam) {
  advance();
  // Hundreds of trails a frame (every shot has one): their point lists share one scratch.
  static thread_local std::vector<Vector3> world;
  world.clear();
  world.reserve(points_.size() + 1);
  // Newest first, so "start" is at the object as it is for a trail.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) world.push_back(it->position);
  if (emitting && !world.empty() && Vector3::distance(world.front(), transform()->position()) > 1e-4f)
    world.insert(world.begin(), transform()->position());
  Ribbon r;
  if (cam) {
    r.eye = cam->transform()->position();
    r.useViewDirection = cam->orthographic;
    r.viewDirection = cam->transform()->forward();
  } else {
    r.useViewDirection = true;
    r.viewDirection = Vector3::down();
  }
  r.build(*mesh_, world, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor);
}

}  // namespace hm

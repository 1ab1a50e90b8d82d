#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hm {

// A strip left behind a moving object: a point is added each frame the object has moved at
// least minVertexDistance, and points older than `time` seconds (game time) fall off the end.
class TrailRenderer : public Renderer {
  HM_COMPONENT(TrailRenderer)

 public:
  TrailRenderer();
  TrailRenderer(const TrailRenderer& other);

  float time = 5;
  float minVertexDistance = 0.1f;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color(1, 1, 1, 0);
  // Off: no new points; the existing ones still age and fall off.
  bool emitting = true;

  // Drops every point (a pooled object reused elsewhere must not draw a streak to its old place).
  void clear();
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 getPosition(int index) const;

  void onEnable() override;
  void prepareForRender(const Camera* mainCamera) override;
  const Mesh* renderMesh() const override { return mesh_.get(); }
  Matrix4x4 renderMatrix() const override { return Matrix4x4::identity(); }
  bool meshInWorldSpace() const override { return true; }

 protected:
  uint64_t contentVersion() const override { return mesh_->version(); }

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  // Ages the points and adds the object's position; called each rendered frame.
  void advance();
  std::vector<Point> points_;  // oldest first
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm

#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hm {

enum class LineAlignment { View, TransformZ };

// A strip through a list of points, facing the camera, with widths and colours running from
// start to end. Points are world positions, or local to the object when useWorldSpace is off.
class LineRenderer : public Renderer {
  HM_COMPONENT(LineRenderer)

 public:
  LineRenderer();
  LineRenderer(const LineRenderer& other);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin.
  void setPositionCount(int n);
  // Out of range: logged and ignored (reads give zero).
  void setPosition(int index, Vector3 p);
  Vector3 getPosition(int index) const;
  void setPositions(std::vector<Vector3> points);
  const std::vector<Vector3>& getPositions() const { return positions_; }

  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;
  LineAlignment alignment = LineAlignment::View;

  void prepareForRender(const Camera* mainCamera) override;
  const Mesh* renderMesh() const override { return mesh_.get(); }
  Matrix4x4 renderMatrix() const override { return Matrix4x4::identity(); }
  bool meshInWorldSpace() const override { return true; }

 protected:
  uint64_t contentVersion() const override { return mesh_->version(); }

 private:
  std::vector<Vector3> positions_;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm

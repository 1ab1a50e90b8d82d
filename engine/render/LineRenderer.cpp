/*
 * Holds a line's points and turns them into a ribbon mesh each time prepareForRender runs. The
 * setters change only the stored points, so an edit reaches the mesh at the next prepareForRender.
 * That step takes the points to world space, picks the direction the ribbon is built against, and
 * lets Ribbon fill the mesh.
 */
#include "engine/render/LineRenderer.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"

namespace hm {

LineRenderer::LineRenderer() : mesh_(Mesh::create("Line")) {
  mesh_->markDynamic();
  setSharedMaterial(Material::defaultLineMaterial());
  positions_ = {Vector3::zero(), Vector3::forward()};
  shadowCastingMode = ShadowCastingMode::Off;
}

// The copy gets its own mesh, since prepareForRender rebuilds it in place and two lines sharing
// one would overwrite each other.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Renderer(other),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      widthMultiplier(other.widthMultiplier),
      startColor(other.startColor),
      endColor(other.endColor),
      useWorldSpace(other.useWorldSpace),
      loop(other.loop),
      alignment(other.alignment),
      positions_(other.positions_),
      mesh_(Mesh::create("Line")) {
  mesh_->markDynamic();
}

void LineRenderer::setPositionCount(int n) {
  if (n < 0) {
    Debug::logError("LineRenderer: a negative position count is ignored");
    return;
  }
  // Existing points are kept: going from 2 to 4 adds two at zero, and shrinking drops the last
  // ones.
  positions_.resize(static_cast<size_t>(n), Vector3::zero());
}

void LineRenderer::setPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Debug::logError("LineRenderer: position " + std::to_string(index) + " is outside the " +
                    std::to_string(positionCount()) + " positions");
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::setPositions(std::vector<Vector3> points) { positions_ = std::move(points); }

void LineRenderer::prepareForRender(const Camera* cam) {
  std::vector<Vector3> world = positions_;
  if (!useWorldSpace) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Only the points go through the matrix, so the object's scale stretches the line but not its
    // width.
    for (auto& p : world) p = m.multiplyPoint3x4(p);
  }
  Ribbon r;
  r.loop = loop;
  if (alignment == LineAlignment::TransformZ) {
    r.useViewDirection = true;
    r.viewDirection = transform()->forward();
  } else if (cam) {
    r.eye = cam->transform()->position();
    // Orthographic view rays are parallel, so the camera's forward replaces the direction from the
    // eye.
    r.useViewDirection = cam->orthographic;
    r.viewDirection = cam->transform()->forward();
  } else {
    r.useViewDirection = true;
    r.viewDirection = Vector3::down();
  }
  r.build(*mesh_, world, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor);
}

}  // namespace hm

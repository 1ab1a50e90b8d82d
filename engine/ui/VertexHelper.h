#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// One vertex of UI geometry, in the element's local space.
struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

// The geometry a graphic builds in onPopulateMesh: vertices and triangles (index triples).
class VertexHelper {
 public:
  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void addVert(Vector3 position, Color32 color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
  void addVert(const UIVertex& v) { vertices_.push_back(v); }
  // Indices past the vertices are refused, so a bad custom mesh cannot reach outside the buffer.
  bool addTriangle(int a, int b, int c);
  // Four corners in order (bottom-left, top-left, top-right, bottom-right), as two triangles.
  void addUIVertexQuad(const UIVertex quad[4]);
  // A rectangle with uv from uvMin to uvMax.
  void addRect(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax);
  void populateUIVertex(UIVertex& v, int i) const;
  void setUIVertex(const UIVertex& v, int i);

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace hm

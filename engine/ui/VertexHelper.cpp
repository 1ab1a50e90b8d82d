/*
 * Collects UI vertices and the triangle indices that name them, so vertices have to go in before
 * their triangles. Reading or writing a vertex by an index out of range does nothing.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/app/Debug.h"

namespace hm {

bool VertexHelper::addTriangle(int a, int b, int c) {
  const int n = currentVertCount();
  // All three are checked before anything is stored, so a refused triangle leaves no partial
  // triple behind.
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
    Debug::logError("VertexHelper.addTriangle: index past the " + std::to_string(n) + " vertices; refused");
    return false;
  }
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
  return true;
}

void VertexHelper::addUIVertexQuad(const UIVertex quad[4]) {
  // The count before the pushes is the first new index: with 4 vertices present, the triangles are
  // 4, 5, 6 and 6, 7, 4, sharing a diagonal.
  const int start = currentVertCount();
  for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
  addTriangle(start, start + 1, start + 2);
  addTriangle(start + 2, start + 3, start);
}

void VertexHelper::addRect(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  const UIVertex q[4] = {
      {Vector3(min.x, min.y, 0), color, Vector2(uvMin.x, uvMin.y)},
      {Vector3(min.x, max.y, 0), color, Vector2(uvMin.x, uvMax.y)},
      {Vector3(max.x, max.y, 0), color, Vector2(uvMax.x, uvMax.y)},
      {Vector3(max.x, min.y, 0), color, Vector2(uvMax.x, uvMin.y)},
  };
  addUIVertexQuad(q);
}

void VertexHelper::populateUIVertex(UIVertex& v, int i) const {
  if (i >= 0 && i < currentVertCount()) v = vertices_[static_cast<size_t>(i)];
}

void VertexHelper::setUIVertex(const UIVertex& v, int i) {
  if (i >= 0 && i < currentVertCount()) vertices_[static_cast<size_t>(i)] = v;
}

}  // namespace hm

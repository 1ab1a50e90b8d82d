#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {

class Mesh;

// Builds a flat strip through world points, turned to face the viewer, as line and trail
// renderers draw. Widths and colours go from the first point's to the last point's along the
// strip's length. Fewer than two points leave the mesh empty.
struct Ribbon {
  Vector3 eye;              // viewer position (perspective)
  Vector3 viewDirection;    // used instead of eye for orthographic views and when alignment is fixed
  bool useViewDirection = false;
  bool loop = false;

  void build(Mesh& mesh, const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
             Color endColor) const;
};

}  // namespace hm

#pragma once
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace hm {

// Queries on the running engine's navigation surface (the one the last enabled surface builder
// baked). Without a surface every query answers "nothing found".
class NavMesh {
 public:
  NavMesh() = delete;

  // Built-in areas; an area mask has bit (1 << area) set for each area it accepts. Areas 0..15.
  static constexpr int kWalkable = 0;
  static constexpr int kNotWalkable = 1;
  static constexpr int kJump = 2;
  static constexpr int kAllAreas = -1;

  // The surface point nearest `point` within maxDistance (straight-line distance).
  static bool samplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask);
  // A path from a point on (or just above) the surface to the surface point nearest `to`.
  // Returns true for complete and partial paths; the path's status tells which.
  static bool calculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
  // Walks the surface from source towards target. True when an edge stops it (hit is where);
  // false when the target is reached. A source off the surface counts as blocked at once.
  static bool raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);
  // The nearest boundary edge of the surface around `source`.
  static bool findClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);

  // Drops every baked surface from the running engine.
  static void removeAllNavMeshData();
};

}  // namespace hm

#pragma once
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace hm {

class NavMeshData;

// Turns world-space triangles into a tiled navigation surface (Recast voxelisation, Detour
// tiles). Tiles are built in parallel and joined in a fixed order, so the same input gives the
// same bytes whatever the number of threads.
class NavMeshBaker {
 public:
  NavMeshBaker() = delete;

  // Null, with a logged reason, when the settings are unusable or there is nothing to bake. A
  // bake that finds no walkable surface gives a surface with no polygons.
  static std::shared_ptr<NavMeshData> bake(const NavMeshBuildGeometry& geometry, const NavMeshBuildSettings& settings);
  // The outline on the ground plane (x, z) of a set of points, for area volumes.
  static std::vector<Vector2> convexOutline(const std::vector<Vector3>& points);
};

}  // namespace hm

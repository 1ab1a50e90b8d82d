#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;

namespace hm {

// A baked navigation surface: Detour's tiled mesh and the settings it was made with.
class NavMeshData {
 public:
  NavMeshData(std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh, NavMeshBuildSettings settings, Bounds bounds,
              int tileCount, int polygonCount);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  dtNavMesh* mesh() const { return mesh_.get(); }
  const NavMeshBuildSettings& settings() const { return settings_; }
  const Bounds& bounds() const { return bounds_; }
  int tileCount() const { return tileCount_; }
  int polygonCount() const { return polygonCount_; }
  // Every tile's bytes in tile order: two bakes of the same input compare equal.
  std::vector<uint8_t> serializeTiles() const;

 private:
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  NavMeshBuildSettings settings_;
  Bounds bounds_;
  int tileCount_;
  int polygonCount_;
};

}  // namespace hm

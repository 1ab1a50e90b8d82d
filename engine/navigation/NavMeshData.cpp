/*
 * Holds the baked mesh with its settings, bounds and counts, and copies the raw tile data out as
 * one run of bytes, with no sizes or separators added between tiles. Without a mesh the result is
 * empty.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourNavMesh.h>

namespace hm {

NavMeshData::NavMeshData(std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh, NavMeshBuildSettings settings,
                         Bounds bounds, int tileCount, int polygonCount)
    : mesh_(std::move(mesh)), settings_(settings), bounds_(bounds), tileCount_(tileCount), polygonCount_(polygonCount) {}

NavMeshData::~NavMeshData() = default;

std::vector<uint8_t> NavMeshData::serializeTiles() const {
  std::vector<uint8_t> out;
  const dtNavMesh* m = mesh_.get();
  if (!m) return out;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* tile = m->getTile(i);
    // The mesh has a fixed number of slots; those without a tile have no header.
    if (!tile || !tile->header || !tile->data) continue;
    const uint8_t* bytes = tile->data;
    out.insert(out.end(), bytes, bytes + tile->dataSize);
  }
  return out;
}

}  // namespace hm

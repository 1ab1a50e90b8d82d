#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// How a navigation surface is baked: the agent it is made for and the voxel grid.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  // Highest step the agent walks up ("step height").
  float agentClimb = 0.4f;
  // Steepest walkable slope, degrees.
  float agentSlope = 45.0f;
  // Horizontal cell size; 0 = a third of the agent radius.
  float voxelSize = 0.0f;
  // Vertical cell size; 0 = half the voxel size.
  float voxelHeight = 0.0f;
  // Tile edge in cells. Tiles are baked in parallel; the result does not depend on the thread
  // count.
  int tileSize = 64;
  // Islands smaller than this (m²) are dropped.
  float minRegionArea = 2.0f;
  // Worker threads; 0 = one per hardware thread.
  int buildThreads = 0;

  float cellSize() const { return voxelSize > 0 ? voxelSize : agentRadius / 3.0f; }
  float cellHeight() const { return voxelHeight > 0 ? voxelHeight : cellSize() * 0.5f; }
};

// A region whose walkable surface gets another area (e.g. "Not Walkable"): a convex outline on
// the ground plane (x, z) and the height range it covers.
struct NavMeshAreaVolume {
  std::vector<Vector2> outline;  // (x, z), convex
  float minY = 0;
  float maxY = 0;
  int area = 1;
};

// Everything a bake reads, in world space. Triangles wind clockwise seen from above for a
// surface that faces up (its plain cross product points up).
struct NavMeshBuildGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // One area per triangle for walkable triangles; empty = every triangle gets `defaultArea`.
  std::vector<uint8_t> triangleAreas;
  int defaultArea = 0;
  std::vector<NavMeshAreaVolume> volumes;
};

}  // namespace hm

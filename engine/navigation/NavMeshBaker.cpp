/*
 * Splits the bounds of the input into a grid of square tiles, builds each tile by itself and joins
 * the results into one Detour mesh. bake checks the input and fills a Job, which the workers only
 * read: flat vertices, an area id per triangle, a base rcConfig, triangle lists per tile and the
 * area volumes. Workers draw tile numbers from an atomic counter and run buildTile, which goes
 * from triangles through voxels, regions, contours and polygons to a Detour data block. Once the
 * workers have finished, the blocks are added to the mesh, which then owns them.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/app/Debug.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"

namespace hm {

namespace {

// Recast area ids: 0 is "nothing here"; engine area a is stored as a + 1 until the polygons are
// made, where Detour gets the engine area back and the flag 1 << a for filtering.
constexpr int kMaxAreas = 16;
unsigned char recastArea(int engineArea) { return static_cast<unsigned char>(engineArea + 1); }

// Passing false turns off Recast's logging and timers; each worker has its own context, so none is
// shared between threads.
class QuietContext : public rcContext {
 public:
  QuietContext() : rcContext(false) {}
};

// Sole owner of a Recast object, freed by the matching rcFree function on each early return of
// buildTile. Copying is deleted because two owners would free the same object twice. A failed
// allocation shows as false in the bool test.
template <class T, void (*Free)(T*)>
struct RecastPtr {
  T* p = nullptr;
  RecastPtr() = default;
  explicit RecastPtr(T* v) : p(v) {}
  RecastPtr(const RecastPtr&) = delete;
  RecastPtr& operator=(const RecastPtr&) = delete;
  ~RecastPtr() {
    if (p) Free(p);
  }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  explicit operator bool() const { return p != nullptr; }
};
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Outcome of one tile. Null data with failed unset means the tile simply has no surface; failed
// means a build step gave up. The data comes from Detour's allocator, so it must go to dtFree or
// be handed to the mesh.
struct TileResult {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  bool failed = false;
};

// Everything the tile builds share. It is complete before the first worker starts and is not
// changed afterwards, so it needs no lock. The settings pointer refers to the caller's object,
// which outlives the job inside bake.
struct Job {
  const NavMeshBuildSettings* settings = nullptr;
  rcConfig base{};
  float bmin[3]{}, bmax[3]{};
  int tilesX = 0, tilesZ = 0;
  // Tile edge in world units, without the border.
  float tileWorld = 0;
  std::vector<float> vertices;              // x, y, z per vertex
  std::vector<int> triangles;               // 3 per triangle
  std::vector<unsigned char> triangleArea;  // Recast id per triangle (0 = too steep)
  // Triangle numbers per tile, at index tz * tilesX + tx. A triangle near a tile edge is listed in
  // several tiles.
  std::vector<std::vector<int>> tileTriangles;
  struct Volume {
    std::vector<float> outline;  // x, y, z per corner
    float minX, maxX, minZ, maxZ, minY, maxY;
    unsigned char area;
    bool blocks;
  };
  std::vector<Volume> volumes;
};

// Runs the whole Recast pipeline for one tile, using nothing but the job, its own locals and the
// given context, so calls for different tiles can run at the same time.
TileResult buildTile(const Job& job, int tx, int tz, rcContext& ctx) {
  TileResult result;
  const std::vector<int>& tris = job.tileTriangles[static_cast<size_t>(tz * job.tilesX + tx)];
  if (tris.empty()) return result;

  rcConfig cfg = job.base;
  cfg.bmin[0] = job.bmin[0] + static_cast<float>(tx) * job.tileWorld;
  cfg.bmin[1] = job.bmin[1];
  cfg.bmin[2] = job.bmin[2] + static_cast<float>(tz) * job.tileWorld;
  cfg.bmax[0] = cfg.bmin[0] + job.tileWorld;
  cfg.bmax[1] = job.bmax[1];
  cfg.bmax[2] = cfg.bmin[2] + job.tileWorld;
  // Voxelise a border around the tile so erosion and regions see the neighbours' geometry.
  const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Only x and z are padded; the height range is the same for all tiles. cfg.width and cfg.height
  // already count the border cells on both sides.
  cfg.bmin[0] -= pad;
  cfg.bmin[2] -= pad;
  cfg.bmax[0] += pad;
  cfg.bmax[2] += pad;

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    result.failed = true;
    return result;
  }
  // Recast wants the triangles of a tile in one contiguous array with areas in the same order. The
  // indices still point into the full vertex array, so no vertices are copied.
  std::vector<int> local;
  std::vector<unsigned char> areas;
  local.reserve(tris.size() * 3);
  areas.reserve(tris.size());
  for (int t : tris) {
    const size_t i = static_cast<size_t>(t) * 3;
    local.insert(local.end(), {job.triangles[i], job.triangles[i + 1], job.triangles[i + 2]});
    areas.push_back(job.triangleArea[static_cast<size_t>(t)]);
  }
  if (!rcRasterizeTriangles(&ctx, job.vertices.data(), static_cast<int>(job.vertices.size() / 3), local.data(),
                            areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
    result.failed = true;
    return result;
  }
  // This filter goes first because it is the one that can make a span walkable again; the two
  // after it only clear spans, and running it later could bring back what they removed.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    result.failed = true;
    return result;
  }
  auto markVolumes = [&](bool blocking) {
    for (const Job::Volume& v : job.volumes) {
      if (v.blocks != blocking) continue;
      // The test uses the padded bounds, so a blocking volume just outside the tile still erodes
      // the surface inside it.
      if (v.maxX < cfg.bmin[0] || v.minX > cfg.bmax[0] || v.maxZ < cfg.bmin[2] || v.minZ > cfg.bmax[2]) continue;
      rcMarkConvexPolyArea(&ctx, v.outline.data(), static_cast<int>(v.outline.size() / 3), v.minY, v.maxY, v.area,
                           *chf);
    }
  };
  // Not-walkable volumes count as obstacles, so the agent radius is kept clear around them too.
  markVolumes(true);
  // Erosion works inwards from null areas, which is why blocking volumes are marked before it and
  // the others after it.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
    result.failed = true;
    return result;
  }
  // Recast leaves null spans alone here, so these volumes relabel walkable ground but cannot
  // restore ground that was blocked or eroded. Where two of them overlap, the later one in the
  // list wins.
  markVolumes(false);
  // The watershed regions are grown from the distance field, so it has to be built first.
  if (!rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    result.failed = true;
    return result;
  }
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    result.failed = true;
    return result;
  }
  // No contours means no walkable ground, which is an empty tile and not a failure.
  if (contours->nconts == 0) return result;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
    result.failed = true;
    return result;
  }
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    result.failed = true;
    return result;
  }
  // dtCreateNavMeshData rejects a mesh without polygons, so leaving here keeps an empty tile from
  // being counted as failed.
  if (pmesh->npolys == 0) return result;
  // Detour indexes the vertices of a tile with 16 bits and refuses this many.
  if (pmesh->nverts >= 0xffff) {
    result.failed = true;
    return result;
  }
  std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys));
  for (int i = 0; i < pmesh->npolys; ++i) {
    const int id = pmesh->areas[i];
    // Turns the stored id back into an engine area: id 4 becomes area 3 with flag 1 << 3 = 8. An
    // id outside 1..16 falls back to kWalkable.
    const int engineArea = id >= 1 && id <= kMaxAreas ? id - 1 : NavMesh::kWalkable;
    pmesh->areas[i] = static_cast<unsigned char>(engineArea);
    flags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << engineArea);
  }
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = flags.data();
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes these three in world units, unlike the cell counts in cfg.
  params.walkableHeight = job.settings->agentHeight;
  params.walkableRadius = job.settings->agentRadius;
  params.walkableClimb = job.settings->agentClimb;
  // Detour's tile y is the z index here. The tile coordinates must agree with the origin and tile
  // size given to the mesh in bake, or neighbouring tiles would not link.
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  // Recast has already taken the border off these bounds, so they describe the bare tile, not the
  // padded grid.
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &result.data, &result.size)) {
    result.failed = true;
    return result;
  }
  result.polygons = pmesh->npolys;
  return result;
}

// Smallest power of two not below v: 15 gives 16, 16 stays 16, and 1 or less gives 1.
int nextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds down, for v of at least 1: 16 gives 4 and 17 also gives 4.
int log2i(int v) {
  int r = 0;
  while ((1 << (r + 1)) <= v) ++r;
  return r;
}

// Andrew's monotone chain on (x, z).
std::vector<Vector2> convexHull(std::vector<Vector2> pts) {
  // Vector2.y holds world z. The chain needs the points ordered by x, then z, and free of
  // duplicates.
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
            pts.end());
  if (pts.size() < 3) return pts;
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vector2> hull(pts.size() * 2);
  size_t k = 0;
  // First chain, left to right. A cross product of 0 also pops, so points in the middle of a
  // straight edge vanish: with (0,0), (1,0), (2,0) the middle one is dropped when the third
  // arrives.
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // Second chain, right to left. The bound t keeps it from popping points of the first chain.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The second chain ends on the starting point again, so the last entry is cut off.
  hull.resize(k - 1);
  return hull;
}

}  // namespace

// Drops the height and returns the hull corners. Points that all lie on one line give two corners
// or fewer, and bake skips a volume with such an outline.
std::vector<Vector2> NavMeshBaker::convexOutline(const std::vector<Vector3>& points) {
  std::vector<Vector2> flat;
  flat.reserve(points.size());
  for (const Vector3& p : points) flat.emplace_back(p.x, p.z);
  return convexHull(std::move(flat));
}

std::shared_ptr<NavMeshData> NavMeshBaker::bake(const NavMeshBuildGeometry& geometry,
                                                const NavMeshBuildSettings& settings) {
  const float cs = settings.cellSize(), ch = settings.cellHeight();
  // The comparisons are written as negations so that NaN is refused too. A zero radius passes its
  // own test, but without an explicit voxel size it makes the cell size 0 and is refused for that.
  if (!(settings.agentRadius >= 0) || !(settings.agentHeight > 0) || !(settings.agentClimb >= 0) || !(cs > 0) ||
      !(ch > 0) || !(settings.agentSlope > 0 && settings.agentSlope < 90) || settings.tileSize < 8) {
    Debug::logError(Format::format(
        "Navigation bake refused: agent radius {0}, height {1}, climb {2}, slope {3}, voxel {4}/{5}, tile {6} cells",
        settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentSlope, cs, ch,
        settings.tileSize));
    return nullptr;
  }
  const size_t triCount = geometry.triangles.size() / 3;
  if (triCount == 0 || geometry.vertices.empty()) {
    Debug::logWarning("Navigation bake: no geometry to bake");
    return nullptr;
  }
  if (!geometry.triangleAreas.empty() && geometry.triangleAreas.size() != triCount) {
    Debug::logError("Navigation bake refused: triangle areas do not match the triangles");
    return nullptr;
  }

  Job job;
  job.settings = &settings;
  job.vertices.reserve(geometry.vertices.size() * 3);
  for (const Vector3& v : geometry.vertices) job.vertices.insert(job.vertices.end(), {v.x, v.y, v.z});
  const int vertexCount = static_cast<int>(geometry.vertices.size());
  job.triangles.reserve(triCount * 3);
  size_t dropped = 0;
  // Original number of each triangle that was kept, since triangleAreas is indexed by the original
  // numbers. If triangle 1 of 3 is dropped, kept is {0, 2} and the second remaining triangle reads
  // area 2.
  std::vector<size_t> kept;
  kept.reserve(triCount);
  for (size_t t = 0; t < triCount; ++t) {
    const int a = geometry.triangles[t * 3], b = geometry.triangles[t * 3 + 1], c = geometry.triangles[t * 3 + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
      ++dropped;
      continue;
    }
    job.triangles.insert(job.triangles.end(), {a, b, c});
    kept.push_back(t);
  }
  if (dropped) Debug::logError(Format::format("Navigation bake: {0} triangles refer past the vertices; skipped", dropped));
  const int nt = static_cast<int>(job.triangles.size() / 3);
  if (nt == 0) return nullptr;
  {
    QuietContext ctx;
    // rcMarkWalkableTriangles only writes to triangles that are flat enough, so the rest keep this
    // 0 and count as too steep.
    job.triangleArea.assign(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, settings.agentSlope, job.vertices.data(), vertexCount, job.triangles.data(), nt,
                            job.triangleArea.data());
    for (int t = 0; t < nt; ++t) {
      if (!job.triangleArea[static_cast<size_t>(t)]) continue;
      int area = geometry.triangleAreas.empty() ? geometry.defaultArea : geometry.triangleAreas[kept[static_cast<size_t>(t)]];
      if (area < 0 || area >= kMaxAreas) area = NavMesh::kWalkable;
      job.triangleArea[static_cast<size_t>(t)] = area == NavMesh::kNotWalkable ? RC_NULL_AREA : recastArea(area);
    }
  }

  rcCalcBounds(job.vertices.data(), vertexCount, job.bmin, job.bmax);
  rcConfig& cfg = job.base;
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = settings.agentSlope;
  // Height and radius round up and climb rounds down, so the voxel grid never grants more room or
  // a higher step than the settings. With cells 0.25 high, a climb of 0.4 is 1.6 cells and becomes
  // 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
  cfg.maxSimplificationError = 1.3f;
  // Square metres to cells: 2 m² with 0.25 cells is 2 / 0.0625 = 32 cells.
  cfg.minRegionArea = static_cast<int>(std::max(0.0f, settings.minRegionArea) / (cs * cs));
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = settings.tileSize;
  // The edge of the padded grid erodes like a wall, by walkableRadius cells. The border must be
  // wider than that, or the erosion would eat into the tile itself and leave gaps between tiles.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cs * 6.0f;
  cfg.detailSampleMaxError = ch * 1.0f;

  int gridW = 0, gridH = 0;
  rcCalcGridSize(job.bmin, job.bmax, cs, &gridW, &gridH);
  // Division rounding up: 130 cells with tiles of 64 give 193 / 64 = 3 tiles. Input with no extent
  // on an axis still gets one tile.
  job.tilesX = std::max(1, (gridW + cfg.tileSize - 1) / cfg.tileSize);
  job.tilesZ = std::max(1, (gridH + cfg.tileSize - 1) / cfg.tileSize);
  job.tileWorld = static_cast<float>(cfg.tileSize) * cs;
  const int tileBits = std::min(log2i(nextPow2(job.tilesX * job.tilesZ)), 14);
  if (job.tilesX * job.tilesZ > (1 << 14)) {
    Debug::logError(Format::format("Navigation bake refused: {0} × {1} tiles is too many; raise the tile size",
                                   job.tilesX, job.tilesZ));
    return nullptr;
  }
  // A 32-bit Detour reference holds tile, polygon and salt bits, and Detour insists on at least 10
  // for the salt, which leaves 22. 15 tiles round up to 16, so 4 bits go to tiles and 18 to
  // polygons; at 14 tile bits a tile may hold 256 polygons.
  const int polyBits = 22 - tileBits;

  // Every triangle goes to each tile whose padded square its footprint touches.
  job.tileTriangles.resize(static_cast<size_t>(job.tilesX * job.tilesZ));
  const float pad = static_cast<float>(cfg.borderSize) * cs;
  for (int t = 0; t < nt; ++t) {
    float mnx = 1e30f, mxx = -1e30f, mnz = 1e30f, mxz = -1e30f;
    for (int k = 0; k < 3; ++k) {
      const float* v = &job.vertices[static_cast<size_t>(job.triangles[static_cast<size_t>(t) * 3 + static_cast<size_t>(k)]) * 3];
      mnx = std::min(mnx, v[0]);
      mxx = std::max(mxx, v[0]);
      mnz = std::min(mnz, v[2]);
      mxz = std::max(mxz, v[2]);
    }
    // With tiles 10 wide and a pad of 1, a triangle from 9.5 to 12 gives floor(0.85) = 0 and
    // floor(1.3) = 1, so it goes to both tiles. The clamp catches the pad reaching past the outer
    // tiles.
    const int x0 = std::clamp(static_cast<int>(std::floor((mnx - pad - job.bmin[0]) / job.tileWorld)), 0, job.tilesX - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor((mxx + pad - job.bmin[0]) / job.tileWorld)), 0, job.tilesX - 1);
    const int z0 = std::clamp(static_cast<int>(std::floor((mnz - pad - job.bmin[2]) / job.tileWorld)), 0, job.tilesZ - 1);
    const int z1 = std::clamp(static_cast<int>(std::floor((mxz + pad - job.bmin[2]) / job.tileWorld)), 0, job.tilesZ - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) job.tileTriangles[static_cast<size_t>(z * job.tilesX + x)].push_back(t);
  }

  for (const NavMeshAreaVolume& v : geometry.volumes) {
    if (v.outline.size() < 3) continue;
    if (v.area < 0 || v.area >= kMaxAreas) {
      Debug::logError(Format::format("Navigation bake: area {0} is outside 0..{1}; volume skipped", v.area,
                                     kMaxAreas - 1));
      continue;
    }
    Job::Volume out;
    out.minX = out.minZ = 1e30f;
    out.maxX = out.maxZ = -1e30f;
    for (Vector2 p : v.outline) {
      // Only x and z of the corners count when marking; the height range is passed separately.
      out.outline.insert(out.outline.end(), {p.x, v.minY, p.y});
      out.minX = std::min(out.minX, p.x);
      out.maxX = std::max(out.maxX, p.x);
      out.minZ = std::min(out.minZ, p.y);
      out.maxZ = std::max(out.maxZ, p.y);
    }
    // A surface up to a step above or below the volume stands in it.
    out.minY = v.minY - settings.agentClimb;
    out.maxY = v.maxY + settings.agentClimb;
    out.blocks = v.area == NavMesh::kNotWalkable;
    out.area = out.blocks ? RC_NULL_AREA : recastArea(v.area);
    job.volumes.push_back(std::move(out));
  }

  const int tiles = job.tilesX * job.tilesZ;
  std::vector<TileResult> results(static_cast<size_t>(tiles));
  std::atomic<int> next{0};
  auto worker = [&] {
    QuietContext ctx;
    // next++ hands out each tile number once and each tile writes to its own slot of the presized
    // results, so no lock is needed.
    for (int i = next++; i < tiles; i = next++) results[static_cast<size_t>(i)] = buildTile(job, i % job.tilesX, i / job.tilesX, ctx);
  };
  // hardware_concurrency may return 0; the clamp turns that into one thread and avoids more
  // threads than tiles.
  int threads = settings.buildThreads > 0 ? settings.buildThreads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, std::max(1, tiles));
  if (threads == 1) {
    worker();
  } else {
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
    // The workers hold references to locals of this call, and the results may be read only after
    // they have all finished.
    for (auto& t : pool) t.join();
  }

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(dtAllocNavMesh(), &dtFreeNavMesh);
  // For leaving before any tile is added; later on the mesh owns the blocks and frees them itself.
  auto freeAll = [&] {
    for (auto& r : results)
      if (r.data) dtFree(r.data);
  };
  if (!mesh) {
    freeAll();
    return nullptr;
  }
  dtNavMeshParams params{};
  rcVcopy(params.orig, job.bmin);
  params.tileWidth = job.tileWorld;
  params.tileHeight = job.tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  if (dtStatusFailed(mesh->init(&params))) {
    freeAll();
    Debug::logError("Navigation bake: Detour refused the mesh parameters");
    return nullptr;
  }
  int tileCount = 0, polygonCount = 0, failed = 0;
  // Joined in tile order, so tile references and links are the same on every bake.
  for (auto& r : results) {
    if (r.failed) ++failed;
    if (!r.data) continue;
    // DT_TILE_FREE_DATA passes ownership to the mesh only when addTile succeeds, so a rejected
    // block is freed here. A failed tile leaves a hole, and the bake still returns the others.
    if (r.polygons > params.maxPolys ||
        dtStatusFailed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(r.data);
      ++failed;
    } else {
      ++tileCount;
      polygonCount += r.polygons;
    }
    r.data = nullptr;
  }
  if (failed) Debug::logError(Format::format("Navigation bake: {0} tiles could not be built", failed));
  Bounds bounds;
  bounds.setMinMax(Vector3(job.bmin[0], job.bmin[1], job.bmin[2]), Vector3(job.bmax[0], job.bmax[1], job.bmax[2]));
  return std::make_shared<NavMeshData>(std::move(mesh), settings, bounds, tileCount, polygonCount);
}

}  // namespace hm

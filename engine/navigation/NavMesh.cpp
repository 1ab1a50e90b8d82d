/*
 * Answers point, path, ray and edge questions about the baked surface through Detour. Each query
 * first clears its output, then asks liveWorld for a world with a query object and rejects
 * non-finite input. The area mask becomes a Detour filter, and all queries but samplePosition snap
 * their start to a polygon with nearestPoly before Detour is called. No state is kept here between
 * calls; the surface is reached through NavigationWorld.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cmath>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationWorld.h"

namespace hm {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;

Vector3 fromDt(const float* v) { return Vector3(v[0], v[1], v[2]); }
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Detour polygon flags are 16 bits wide, hence the cut; a mask of -1 becomes 0xffff. A polygon
// passes when its flags share at least one bit with the mask.
dtQueryFilter filterFor(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

// A world without a query object counts as no world, which lets callers dereference query()
// without a further check.
NavigationWorld* liveWorld() {
  NavigationWorld* w = NavigationWorld::find();
  return w && w->query() ? w : nullptr;
}

// Turns a polygon's area number into a mask bit, so area 2 gives 4. A reference Detour rejects
// gives 0, which matches no area.
int areaBit(const dtNavMeshQuery& q, dtPolyRef ref) {
  unsigned char area = 0;
  if (dtStatusFailed(q.getAttachedNavMesh()->getPolyArea(ref, &area))) return 0;
  return 1 << area;
}

// Finds the polygon point nearest in plain 3D distance (Detour's own nearest search favours
// polygons straight below over nearer ones beside).
class NearestCollector : public dtPolyQuery {
 public:
  NearestCollector(const dtNavMeshQuery& q, const float* center) : query_(q), center_(center) {}
  // Detour may hand over the polygons in several batches, so the best result lives in members and
  // carries on from one call to the next. On a tie the first polygon found stays.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      bool over = false;
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, &over))) continue;
      const float d = dtVdistSqr(center_, closest);
      if (d < bestDistSqr) {
        bestDistSqr = d;
        best = refs[i];
        dtVcopy(bestPoint, closest);
      }
    }
  }
  // 0 is Detour's null reference and means that no polygon was found.
  dtPolyRef best = 0;
  float bestPoint[3] = {0, 0, 0};
  float bestDistSqr = FLT_MAX;

 private:
  const dtNavMeshQuery& query_;
  // Only the pointer is kept, so the point must outlive the collector.
  const float* center_;
};

}  // namespace

bool NavMesh::samplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit{};
  NavigationWorld* w = liveWorld();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!w || !finite(point) || !(maxDistance > 0)) return false;
  const dtNavMeshQuery& q = *w->query();
  const dtQueryFilter filter = filterFor(areaMask);
  // An infinite distance is allowed, but the search box needs finite extents.
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const float extents[3] = {reach, reach, reach};
  NearestCollector nearest(q, &point.x);
  if (dtStatusFailed(q.queryPolygons(&point.x, extents, &filter, &nearest)) || !nearest.best) return false;
  const float distance = std::sqrt(nearest.bestDistSqr);
  // The search covers a box, whose corners lie farther out than maxDistance: for 2 the corner is
  // about 3.46 away. This test cuts the box down to a sphere.
  if (distance > maxDistance) return false;
  hit.position = fromDt(nearest.bestPoint);
  hit.normal = Vector3::up();
  hit.distance = distance;
  hit.mask = areaBit(q, nearest.best);
  hit.hit = true;
  return true;
}

bool NavMesh::calculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
  path.clearCorners();
  NavigationWorld* w = liveWorld();
  if (!w || !finite(from) || !finite(to)) return false;
  const dtNavMeshQuery& q = *w->query();
  const dtQueryFilter filter = filterFor(areaMask);
  Vector3 start, end;
  const auto startRef = static_cast<dtPolyRef>(w->nearestPoly(from, w->standingExtents(), filter, &start));
  if (!startRef) return false;
  const auto endRef = static_cast<dtPolyRef>(w->nearestTarget(to, filter, &end));
  if (!endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  const dtStatus status = q.findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  // When the target cannot be reached, Detour still succeeds and returns the way to the polygon it
  // got nearest with. Comparing the last polygon also catches a route cut short by the buffer.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
  if (partial) {
    // Head for the reachable point nearest the target.
    float closest[3];
    if (dtStatusSucceed(q.closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr))) end = fromDt(closest);
  }
  float points[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int corners = 0;
  // Pulls the polygon corridor tight into corner points, start and end included. Corners are
  // stored in the path only after this has succeeded.
  if (dtStatusFailed(q.findStraightPath(&start.x, &end.x, polys, count, points, flags, refs, &corners, kMaxCorners, 0)) ||
      corners == 0)
    return false;
  for (int i = 0; i < corners; ++i) path.corners_.push_back(fromDt(&points[i * 3]));
  path.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

bool NavMesh::raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
  hit = NavMeshHit{};
  NavigationWorld* w = liveWorld();
  // With nothing to walk on, the ray is reported as blocked at its source, so true here does not
  // mean that an edge was found; normal and mask keep their defaults.
  if (!w || !finite(source) || !finite(target)) {
    hit.position = source;
    hit.hit = true;
    return true;
  }
  const dtNavMeshQuery& q = *w->query();
  const dtQueryFilter filter = filterFor(areaMask);
  Vector3 start;
  const auto startRef = static_cast<dtPolyRef>(w->nearestPoly(source, w->standingExtents(), filter, &start));
  if (!startRef) {
    hit.position = source;
    hit.hit = true;
    return true;
  }
  dtPolyRef visited[kMaxPathPolys];
  dtRaycastHit rh{};
  rh.path = visited;
  rh.maxPath = kMaxPathPolys;
  if (dtStatusFailed(q.raycast(startRef, &start.x, &target.x, &filter, 0, &rh, 0))) {
    hit.position = start;
    hit.hit = true;
    return true;
  }
  const bool blocked = rh.t < 1.0f;  // FLT_MAX when the target was reached
  // t is the fraction of the way from the snapped start: from x = 0 to x = 10 with t = 0.4 the ray
  // stops at x = 4.
  Vector3 end = blocked ? start + (target - start) * rh.t : target;
  if (rh.pathCount > 0) {
    float h = end.y;
    // Detour casts the ray in the horizontal plane, so the height is taken from the last polygon
    // crossed. If that fails, the interpolated or target height stays.
    if (dtStatusSucceed(q.getPolyHeight(visited[rh.pathCount - 1], &end.x, &h))) end.y = h;
    hit.mask = areaBit(q, visited[rh.pathCount - 1]);
  }
  hit.position = end;
  hit.distance = Vector3::distance(start, end);
  hit.normal = blocked ? fromDt(rh.hitNormal) : Vector3::zero();
  hit.hit = blocked;
  return blocked;
}

bool NavMesh::findClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask) {
  hit = NavMeshHit{};
  NavigationWorld* w = liveWorld();
  if (!w || !finite(source)) return false;
  const dtNavMeshQuery& q = *w->query();
  const dtQueryFilter filter = filterFor(areaMask);
  Vector3 start;
  const auto startRef = static_cast<dtPolyRef>(w->nearestPoly(source, w->standingExtents(), filter, &start));
  if (!startRef) return false;
  float distance = 0, point[3], normal[3];
  // The diagonal of the whole surface plus a margin, so that the search radius reaches an edge
  // from anywhere on it. Bounds of 3 by 0 by 4 give 6.
  const float radius = w->data()->bounds().size().magnitude() + 1.0f;
  if (dtStatusFailed(q.findDistanceToWall(startRef, &start.x, radius, &filter, &distance, point, normal))) return false;
  hit.position = fromDt(point);
  hit.normal = fromDt(normal);
  hit.distance = distance;
  // The mask describes the polygon the source stands on, not the edge that was found.
  hit.mask = areaBit(q, startRef);
  hit.hit = true;
  return true;
}

void NavMesh::removeAllNavMeshData() {
  if (NavigationWorld* w = NavigationWorld::find()) w->removeAll();
}

}  // namespace hm

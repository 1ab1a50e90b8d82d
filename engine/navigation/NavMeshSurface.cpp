/*
 * Gathers collider triangles and modifier volumes from the scene, has them baked, and registers
 * the result with the NavigationWorld under this surface's pointer. collectGeometry reads the
 * scene, buildNavMesh passes its output to the baker and replaces data_ only on success. The baked
 * data stays in data_ while the surface is disabled, so onEnable can register it again without a
 * new bake. Disabling, destroying or removeData takes it out of the world.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifierCollider.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"

namespace hm {

namespace {

// The modifier that governs a collider: one on its own object, or the nearest ancestor's that
// applies to children.
const NavMeshModifierCollider* governingModifier(const GameObject* go) {
  // The walk starts at the object itself, so the nearest match wins. A disabled modifier, or one
  // on an ancestor that does not apply to children, is passed over and the search goes on upwards.
  for (const GameObject* g = go; g; g = g->parent())
    for (auto& comp : g->components())
      if (auto* m = dynamic_cast<const NavMeshModifierCollider*>(comp.get());
          m && m->isActiveAndEnabled() && (g == go || m->applyToChildren))
        return m;
  return nullptr;
}

bool underAgent(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent())
    if (g->getComponent<NavMeshAgent>()) return true;
  return false;
}

}  // namespace

NavMeshSurface::NavMeshSurface(const NavMeshSurface& o)
    : Behaviour(o),
      layerMask(o.layerMask),
      collectObjects(o.collectObjects),
      defaultArea(o.defaultArea),
      ignoreNavMeshAgent(o.ignoreNavMeshAgent),
      settings(o.settings) {}

// The world was given this pointer, so the entry has to go before the object does.
NavMeshSurface::~NavMeshSurface() {
  if (NavigationWorld* w = NavigationWorld::find()) w->removeData(this);
}

void NavMeshSurface::onEnable() {
  if (data_) NavigationWorld::get().addData(this, data_);
}

void NavMeshSurface::onDisable() {
  if (NavigationWorld* w = NavigationWorld::find()) w->removeData(this);
}

// triangleAreas stays empty, so the baker gives defaultArea to all walkable triangles; other areas
// come from the volumes alone.
NavMeshBuildGeometry NavMeshSurface::collectGeometry() const {
  NavMeshBuildGeometry geo;
  geo.defaultArea = defaultArea;
  const bool children = collectObjects == CollectObjects::Children;
  const std::vector<Collider*> colliders =
      children ? getComponentsInChildren<Collider>(false) : findObjectsOfType<Collider>(false);
  std::vector<uint8_t> areas;
  for (Collider* c : colliders) {
    // Triggers add no triangles, but they can still shape a modifier's volume further down.
    if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
    const GameObject* go = c->gameObject();
    const int layer = go->layer();
    // Bit n of the mask stands for layer n, so layer 3 tests the bit worth 8. The range check
    // comes first because shifting by 32 or more is undefined.
    if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
    if (const NavMeshModifierCollider* m = governingModifier(go); m && m->ignoreFromBuild) continue;
    if (ignoreNavMeshAgent && underAgent(go)) continue;
    c->appendTriangles(geo.vertices, geo.triangles);
  }
  const std::vector<NavMeshModifierCollider*> modifiers =
      children ? getComponentsInChildren<NavMeshModifierCollider>(false)
               : findObjectsOfType<NavMeshModifierCollider>(false);
  for (NavMeshModifierCollider* m : modifiers) {
    if (!m->isActiveAndEnabled()) continue;
    const std::vector<Collider*> shapes =
        m->applyToChildren ? m->getComponentsInChildren<Collider>(false) : m->getComponents<Collider>();
    for (Collider* c : shapes) {
      if (!c->isActiveAndEnabled()) continue;
      // A nearer modifier below this one governs its own colliders.
      if (governingModifier(c->gameObject()) != m) continue;
      // Only the points matter here: each collider becomes one volume, the hull of its footprint
      // between its lowest and highest point. A concave collider therefore also marks its hollows.
      std::vector<Vector3> points;
      std::vector<int> unused;
      c->appendTriangles(points, unused);
      if (points.empty()) continue;
      NavMeshAreaVolume v;
      v.outline = NavMeshBaker::convexOutline(points);
      v.minY = v.maxY = points.front().y;
      for (const Vector3& p : points) {
        v.minY = std::min(v.minY, p.y);
        v.maxY = std::max(v.maxY, p.y);
      }
      v.area = m->area;
      geo.volumes.push_back(std::move(v));
    }
  }
  return geo;
}

bool NavMeshSurface::buildNavMesh() {
  const NavMeshBuildGeometry geo = collectGeometry();
  std::shared_ptr<NavMeshData> baked = NavMeshBaker::bake(geo, settings);
  if (!baked) {
    Debug::logWarning("NavMeshSurface on '" + gameObject()->name() + "' baked nothing; the previous surface stays");
    return false;
  }
  data_ = std::move(baked);
  // A surface that is not active keeps the new data and registers it in onEnable.
  if (isActiveAndEnabled() && liveEnabled()) NavigationWorld::get().addData(this, data_);
  return true;
}

void NavMeshSurface::removeData() {
  data_.reset();
  if (NavigationWorld* w = NavigationWorld::find()) w->removeData(this);
}

}  // namespace hm

/*
 * Ties a renderer to the render system while it is enabled, and keeps its material slots and a
 * cached world box. materials_ and owned_ run in parallel: a slot marked owned is handed out as it
 * is, while an unmarked one is first copied by material() or materials().
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetPtr.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererGroup.h"

namespace hm {

Bounds transformBounds(const Bounds& local, const Matrix4x4& m) {
  Vector3 c = m.multiplyPoint3x4(local.center);
  Vector3 e = local.extents;
  // Absolute values keep the box large enough under rotation and mirroring: extents (1, 2, 3)
  // turned 90 degrees about z become (2, 1, 3).
  Vector3 out{std::fabs(m.m[0]) * e.x + std::fabs(m.m[4]) * e.y + std::fabs(m.m[8]) * e.z,
              std::fabs(m.m[1]) * e.x + std::fabs(m.m[5]) * e.y + std::fabs(m.m[9]) * e.z,
              std::fabs(m.m[2]) * e.x + std::fabs(m.m[6]) * e.y + std::fabs(m.m[10]) * e.z};
  Bounds b;
  b.center = c;
  b.extents = out;
  return b;
}

Renderer::Renderer() = default;

// systemIndex, the group and the cached bounds keep their defaults, so a copy is not taken for a
// registered renderer before its own onEnable().
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      owned_(other.materials_.size(), false) {}

Renderer::~Renderer() {
  // existing() rather than current(), so that destroying a renderer during shutdown never makes a
  // new render system.
  if (systemIndex >= 0)
    if (auto* rs = RenderSystem::existing()) rs->removeRenderer(this);
}

void Renderer::onEnable() {
  findGroup();
  if (auto* rs = RenderSystem::current()) rs->addRenderer(this);
}

void Renderer::findGroup() {
  for (GameObject* go = gameObject(); go; go = go->parent())
    if (auto* group = go->getComponent<RendererGroup>()) {
      group_ = group;
      return;
    }
  group_ = nullptr;
}

bool Renderer::groupCulls(unsigned pass, const Frustum& frustum) {
  // Needs a non-null group_, which culledByGroup() checks first. A disabled group culls nothing.
  const RendererGroup* group = group_.get();
  return group->enabled() && group->outside(pass, frustum);
}

void Renderer::onDisable() {
  if (auto* rs = RenderSystem::existing()) rs->removeRenderer(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::setSharedMaterial(Material* m) { setSharedMaterial(shareAsset(m)); }

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!owned_[0]) {
    auto copy = std::make_shared<Material>(*materials_[0]);
    copy->setName(materials_[0]->name() + " (Instance)");
    materials_[0] = std::move(copy);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
  setSharedMaterial(std::move(m));
  // Must follow setSharedMaterial(), which makes sure slot 0 exists but also clears its owned
  // flag.
  owned_[0] = true;
}

// Null slots stay null, and slots already owned are not copied again, so repeated calls return the
// same instances.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i] && !owned_[i]) {
      auto copy = std::make_shared<Material>(*materials_[i]);
      copy->setName(materials_[i]->name() + " (Instance)");
      materials_[i] = std::move(copy);
      owned_[i] = true;
    }
  return materials_;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), true);
}

Matrix4x4 Renderer::renderMatrix() const { return transform()->localToWorldMatrix(); }

Bounds Renderer::localBounds() const {
  const Mesh* m = renderMesh();
  return m ? m->bounds() : Bounds();
}

Bounds Renderer::bounds() const {
  const unsigned tv = transform()->version();
  const uint64_t cv = contentVersion();
  const bool world = meshInWorldSpace();
  // A world-space mesh is measured on every call; otherwise an unchanged pair of versions returns
  // the cached box.
  if (!boundsValid_ || tv != boundsTransformVersion_ || cv != boundsContentVersion_ || world) {
    bounds_ = world ? localBounds() : transformBounds(localBounds(), renderMatrix());
    boundsTransformVersion_ = tv;
    boundsContentVersion_ = cv;
    boundsValid_ = true;
  }
  return bounds_;
}

int Renderer::lastRenderedFrame() {
  auto* rs = RenderSystem::existing();
  // Without a render system the 0 makes isVisible() false, since that needs a frame above 0.
  return rs ? rs->renderedFrames() : 0;
}

}  // namespace hm

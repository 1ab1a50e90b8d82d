#include "engine/ui/UiRenderOverlay.h"

#include <algorithm>

#include "engine/math/SameBits.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace hm {

bool UiRenderOverlay::rendererRunning() { return RenderSystem::existing() != nullptr; }

UiRenderOverlay::UiRenderOverlay() {
  system_ = RenderSystem::existing();
  // Late in the overlay order: the UI sits above other screen overlays such as debug text.
  if (system_) {
    std::shared_ptr<State> state = state_;
    overlayId_ = system_->addOverlay(100, [state](ViewDrawList& ov) { addItems(*state, ov); });
  }
}

// The overlay callback stays registered (the renderer may already be gone); it just has nothing
// left to draw.
UiRenderOverlay::~UiRenderOverlay() { state_->items.clear(); }

namespace {
// Whether `mesh` holds exactly (bit for bit) what vertices lo..lo+n-1 and the command's indices
// (less lo) would make of it.
bool sameAsMesh(const Mesh& mesh, const UiDrawList& list, const UiDrawCommand& cmd, uint32_t lo, size_t n) {
  if (mesh.subMeshCount() != 1 || mesh.getTopology(0) != MeshTopology::Triangles || !mesh.normals().empty() ||
      !mesh.tangents().empty())
    return false;
  const std::vector<Vector3>& pos = mesh.vertices();
  const std::vector<Color>& col = mesh.colors();
  const std::vector<Vector2>& uv = mesh.uv();
  const std::vector<int>& tris = mesh.getTriangles(0);
  if (pos.size() != n || col.size() != n || uv.size() != n || tris.size() != cmd.indexCount) return false;
  for (size_t i = 0; i < n; ++i) {
    const UiVertex& v = list.vertices[lo + i];
    if (!sameBits(v.position, pos[i]) || !sameBits(static_cast<Color>(v.color), col[i]) || !sameBits(v.uv, uv[i]))
      return false;
  }
  for (uint32_t k = 0; k < cmd.indexCount; ++k)
    if (static_cast<int>(list.indices[cmd.firstIndex + k] - lo) != tris[k]) return false;
  return true;
}
}  // namespace

std::shared_ptr<Mesh> UiRenderOverlay::meshFor(size_t index, const UiDrawList& list, const UiDrawCommand& cmd) {
  while (meshes_.size() <= index) {
    auto m = Mesh::create("UI Batch");
    m->markDynamic();
    meshes_.push_back(std::move(m));
  }
  auto& mesh = meshes_[index];
  uint32_t lo = UINT32_MAX, hi = 0;
  for (uint32_t k = 0; k < cmd.indexCount; ++k) {
    const uint32_t i = list.indices[cmd.firstIndex + k];
    lo = std::min(lo, i);
    hi = std::max(hi, i);
  }
  const size_t n = cmd.indexCount ? hi - lo + 1 : 0;
  // Most of the interface is the same from one frame to the next: an unchanged batch keeps its
  // mesh (and its version, so a GPU back end does not upload it again). The batch is compared with
  // the mesh where it lies in the list, and copied out only when it differs.
  if (sameAsMesh(*mesh, list, cmd, lo, n)) return mesh;
  pos_.clear();
  col_.clear();
  uv_.clear();
  tris_.clear();
  pos_.reserve(n);
  col_.reserve(n);
  uv_.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const UiVertex& v = list.vertices[lo + i];
    pos_.push_back(v.position);
    col_.push_back(static_cast<Color>(v.color));
    uv_.push_back(v.uv);
  }
  tris_.reserve(cmd.indexCount);
  for (uint32_t k = 0; k < cmd.indexCount; ++k) tris_.push_back(static_cast<int>(list.indices[cmd.firstIndex + k] - lo));
  mesh->swapInGeometry(pos_, col_, uv_, tris_);
  return mesh;
}

std::shared_ptr<Material> UiRenderOverlay::worldMaterial(const std::shared_ptr<Material>& base,
                                                         const std::shared_ptr<Texture>& tex) {
  auto key = std::make_pair(base.get(), tex.get());
  auto it = worldMaterials_.find(key);
  if (it != worldMaterials_.end()) return it->second.second;
  auto m = Material::copy(*base);
  m->setMainTexture(tex ? tex : std::static_pointer_cast<Texture>(Texture2D::whiteTexture()));
  worldMaterials_[key] = {base, m};
  return m;
}

void UiRenderOverlay::submit(const UiDrawList& list) {
  auto& items = state_->items;
  items.clear();
  // Headless runs that still build draw lists get the items too, so the null back end counts the
  // UI's draws as it counts the cameras'.
  if (!system_ || RenderSystem::existing() != system_ || !(system_->hasPixels() || system_->buildListsWithoutPixels))
    return;
  for (size_t c = 0; c < list.commands.size(); ++c) {
    const UiDrawCommand& cmd = list.commands[c];
    if (cmd.indexCount == 0) continue;
    auto mesh = meshFor(c, list, cmd);
    if (cmd.worldSpace) {
      system_->drawMesh(mesh, Matrix4x4::identity(), worldMaterial(cmd.material, cmd.texture), cmd.layer);
      continue;
    }
    items.push_back({mesh, cmd.material, cmd.texture, cmd.clip, cmd.clipRect});
  }
  // Textures a world material held may be gone; a small cache is rebuilt rather than grown forever.
  if (worldMaterials_.size() > 256) worldMaterials_.clear();
}

void UiRenderOverlay::addItems(const State& state, ViewDrawList& overlay) {
  static const std::shared_ptr<Texture2D> white = Texture2D::whiteTexture();
  for (const Item& it : state.items) {
    DrawItem d;
    d.mesh = it.mesh.get();
    d.material = it.material.get();
    d.model = Matrix4x4::identity();
    d.mainTexture = it.texture ? it.texture.get() : white.get();
    d.queue = RenderQueue::Overlay;
    d.scissor = it.clip;
    d.scissorRect = it.clipRect;
    overlay.items.push_back(d);
  }
}

}  // namespace hm

/*
 * Collects cameras, lights, renderers, queued meshes, debug lines and overlays, and once per frame
 * turns them into sorted draw lists for the back end. render() drives it: it gathers lighting,
 * prepares renderers, then for each camera culls and sorts in buildView, adds casters in
 * buildShadows and submits through renderCamera, with the overlays last. The lists in views_ stay
 * readable until the next render, so removed renderers are remembered and pruned on reading, and
 * queued meshes are kept alive for as long. Culling, sorting and shadows are skipped when nothing
 * needs the lists.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/QualitySettings.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace hm {

namespace {

// The hook that was installed before ours; buildPrimitive calls it at its end, forming a chain.
void (*g_previousPrimitiveBuilder)(GameObject&, PrimitiveType) = nullptr;

void buildPrimitive(GameObject& go, PrimitiveType type) {
  // Idempotent, in case another layer's hook ends up calling this one twice.
  if (!go.getComponent<MeshFilter>()) go.addComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(type));
  // Tests for the base Renderer, so an object that already has another kind of renderer does not
  // get a MeshRenderer too.
  if (!go.getComponent<Renderer>()) go.addComponent<MeshRenderer>()->setSharedMaterial(Material::defaultMaterial());
  // Whoever set the hook before us (the physics layer's colliders) still gets its turn.
  if (g_previousPrimitiveBuilder) g_previousPrimitiveBuilder(go, type);
}

template <class T>
void addUnique(std::vector<T*>& list, T* item) {
  // A linear search, which keeps the list in order of registration; render() and buildShadows use
  // that order to choose a main camera or a sun.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Registers each of the two variants on first use and returns the same shader afterwards.
Shader* debugLineShader(bool depthTest) {
  static Shader* shaders[2] = {nullptr, nullptr};
  Shader*& s = shaders[depthTest ? 1 : 0];
  if (!s) {
    ShaderDesc d;
    d.name = depthTest ? "Hidden/DebugLine" : "Hidden/DebugLineOnTop";
    d.vertexColors = true;
    d.blend = BlendMode::Alpha;
    d.cull = CullMode::Off;
    d.zWrite = false;
    d.zTest = depthTest;
    // The 500 places the lines late among the see-through items, or late among the overlay ones
    // when they ignore depth.
    d.renderQueue = depthTest ? RenderQueue::Transparent + 500 : RenderQueue::Overlay + 500;
    s = Shader::registerShader(d);
  }
  return s;
}

// Render systems alive now, by engine. While an engine shuts down its service table still names
// services it has already destroyed, and even looking one up there touches freed memory; a later
// service's destructor (the window's) asks here instead.
std::vector<std::pair<const Engine*, RenderSystem*>>& liveSystems() {
  static std::vector<std::pair<const Engine*, RenderSystem*>> v;
  return v;
}

// An empty list with static lifetime, so callers can bind a reference to either this or renderers_
// without a copy.
const std::vector<Renderer*>& noRenderers() {
  static const std::vector<Renderer*> none;
  return none;
}

// Always inlined: as a call, GCC sees a function without effects and drops it.
[[gnu::always_inline]] inline void prefetchLines(const void* p, size_t size) {
  const char* c = static_cast<const char*>(p);
  // Steps by 64 bytes, so an object of 200 bytes takes four requests, at offsets 0, 64, 128 and
  // 192.
  for (size_t off = 0; off < size; off += 64) __builtin_prefetch(c + off);
}

// The renderers lie all over the heap, and the cull loop reads each one, then its object (for the
// layer), then its transform (for the bounds): without help it waits on those misses one after
// another. So it asks for the renderers a few places ahead, for the objects of those it asked for
// before, and for the transforms of those.
constexpr size_t kPrefetchStep = 4;
[[gnu::always_inline]] inline void prefetchAhead(const std::vector<Renderer*>& list, size_t i) {
  // The last few go without: not worth a test per stage on every renderer.
  if (i + 3 * kPrefetchStep >= list.size()) return;
  // At i = 0 this asks for renderer 12, the object of renderer 8 and the transform of renderer 4.
  // Reading a pointer out of renderer 8 is cheap because that renderer was itself requested four
  // steps earlier.
  prefetchLines(list[i + 3 * kPrefetchStep], sizeof(Renderer));
  prefetchLines(list[i + 2 * kPrefetchStep]->gameObject(), sizeof(GameObject));
  prefetchLines(list[i + kPrefetchStep]->gameObject()->transform(), sizeof(Transform));
}

struct SortKey {
  uint64_t primary;
  float depth;
  uint32_t index;
};

}  // namespace

// Starts with the null back end, so backend_ is never null. Without an engine there is no render
// hook, and render() has to be called directly.
RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {
  liveSystems().emplace_back(Engine::tryInstance(), this);
  installPrimitiveBuilder();
  if (Engine* e = Engine::tryInstance()) {
    hookId_ = e->addPhaseHook(FramePhase::Render, [this] { render(); }, 0);
    // Per engine, like this system: the list dies with the engine that raises it.
    SceneManager::sceneBuilding().add([](Scene) { RenderSettings::resetToDefaults(); });
  }
}

RenderSystem::~RenderSystem() {
  // Leaves the list first, so existing() no longer finds this system during the rest of the
  // teardown.
  std::erase_if(liveSystems(), [this](const auto& p) { return p.second == this; });
  if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hookId_);
  // Components that outlive us (none should) must not call back into a dead system.
  for (Renderer* r : renderers_) r->systemIndex = -1;
  views_.clear();
  backend_.reset();
}

// Tries the live list first and asks the engine for the service only when no system is registered
// for it.
RenderSystem* RenderSystem::current() {
  if (RenderSystem* rs = existing()) return rs;
  Engine* e = Engine::tryInstance();
  return e ? &e->service<RenderSystem>() : nullptr;
}

// Never creates a system; returns null without an engine or when none is listed for the current
// one.
RenderSystem* RenderSystem::existing() {
  const Engine* e = Engine::tryInstance();
  if (!e) return nullptr;
  for (auto& [engine, rs] : liveSystems())
    if (engine == e) return rs;
  return nullptr;
}

void RenderSystem::installPrimitiveBuilder() {
  static bool installed = false;
  // Runs once per process. A second install would save buildPrimitive as its own predecessor, and
  // creating a primitive would then recurse without end.
  if (installed) return;
  installed = true;
  g_previousPrimitiveBuilder = GameObject::primitiveBuilder;
  GameObject::primitiveBuilder = &buildPrimitive;
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  // The old back end's frame refers to nothing the new one knows.
  views_.clear();
  // These addresses matter only to the lists just cleared.
  removedSinceRender_.clear();
  // Passing null selects the null back end, which keeps backend_ usable everywhere.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::addRenderer(Renderer* r) {
  // A systemIndex of 0 or more means the renderer is already listed, so adding it twice has no
  // effect.
  if (r->systemIndex >= 0) return;
  r->systemIndex = static_cast<int>(renderers_.size());
  renderers_.push_back(r);
}

void RenderSystem::removeRenderer(Renderer* r) {
  const int i = r->systemIndex;
  // The slot must really hold r; a stale index would otherwise remove some other renderer.
  if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[static_cast<size_t>(i)] != r) return;
  // Swap-remove keeps removal O(1); draw order comes from sorting, not from this list.
  Renderer* last = renderers_.back();
  // Removing A from [A, B, C] puts C in slot 0 with index 0 and leaves [C, B].
  renderers_[static_cast<size_t>(i)] = last;
  last->systemIndex = i;
  renderers_.pop_back();
  // Must come after last->systemIndex is set: when r is itself the last entry, that line has just
  // written i into it.
  r->systemIndex = -1;
  // The last frame's lists may point at it; they are pruned when next read.
  if (!views_.empty()) removedSinceRender_.insert(r);
}

// Prunes lazily, so removing many renderers costs one pass over the lists instead of one per
// removal. Until then the lists may hold dangling pointers, so readers should come through here
// and not use views_ directly.
const std::vector<ViewDrawList>& RenderSystem::views() const {
  if (!removedSinceRender_.empty()) {
    for (auto& v : views_) {
      std::erase_if(v.items, [this](const DrawItem& d) { return d.renderer && removedSinceRender_.count(d.renderer); });
      std::erase_if(v.shadowCasters,
                    [this](const DrawItem& d) { return d.renderer && removedSinceRender_.count(d.renderer); });
    }
    removedSinceRender_.clear();
  }
  return views_;
}

void RenderSystem::addCamera(Camera* c) { addUnique(cameras_, c); }

void RenderSystem::removeCamera(Camera* c) {
  std::erase(cameras_, c);
  // The view and its items stay, but no longer point at the camera.
  for (auto& v : views_)
    if (v.camera == c) v.camera = nullptr;
}

void RenderSystem::addLight(Light* l) { addUnique(lights_, l); }
void RenderSystem::removeLight(Light* l) { std::erase(lights_, l); }

const ViewDrawList* RenderSystem::viewOf(const Camera* camera) const {
  for (auto& v : views())
    if (v.camera == camera) return &v;
  return nullptr;
}

int RenderSystem::addOverlay(int order, OverlayFn fn) {
  overlays_.push_back({++nextOverlayId_, order, std::move(fn)});
  // The stable sort keeps overlays of equal order in the order they were added.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return nextOverlayId_;
}

void RenderSystem::removeOverlay(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

// Queues the mesh for the next render only. The shared pointers are stored in the queue, so the
// caller may drop its own right after the call.
void RenderSystem::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                            int layer, int subMesh) {
  if (!mesh) return;
  // Filled in here so that buildView can use the queued material without a null check.
  if (!material) material = Material::defaultMaterial();
  if (subMesh < 0 || subMesh >= mesh->subMeshCount()) {
    Debug::logError("Graphics::drawMesh: mesh \"" + mesh->name() + "\" has no sub-mesh " + std::to_string(subMesh));
    return;
  }
  queued_.push_back({std::move(mesh), std::move(material), matrix, layer, subMesh});
}

void RenderSystem::addDebugLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
  if (!Debug::isDebugBuild()) return;
  // A runaway caller must not grow this without end.
  if (debugLines_.size() >= 100000) return;
  // A duration of 0 or less ends the line at the current time, but the false in shown still gets
  // it drawn once before render() drops it.
  debugLines_.push_back({from, to, color, Time::timeAsDouble() + std::max(0.0f, duration), depthTest, false});
}

void RenderSystem::blit(const Texture* source, RenderTexture* dest, const Material* material) {
  backend_->blit(source, dest, material);
}

bool RenderSystem::readFrame(PixelImage& out) { return backend_->readFrame(out); }

bool RenderSystem::writeScreenshot(const std::string& path) {
  PixelImage img;
  if (!backend_->readFrame(img)) {
    Debug::logError(std::string("Cannot write the screenshot \"") + path + "\": the " + backend_->name() +
                    " back end has no rendered frame (run with a window, or with SDL_VIDEODRIVER=offscreen)");
    return false;
  }
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // The error code is not examined; if the folder could not be made, writing the PNG fails and is
  // reported there.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!img.writePng(path)) return false;
  Debug::log("Screenshot written to " + path + " (" + std::to_string(img.width) + "x" + std::to_string(img.height) + ")");
  return true;
}

// Fills the lighting part of frame_, shared by all views of the frame. The intensity is multiplied
// into the colours here, so it has no field of its own.
void RenderSystem::buildFrameLighting() {
  FrameLighting& l = frame_.lighting;
  const float k = RenderSettings::ambientIntensity();
  l.ambientSky = RenderSettings::ambientSkyColor() * k;
  l.ambientEquator = RenderSettings::ambientEquatorColor() * k;
  l.ambientGround = RenderSettings::ambientGroundColor() * k;
  // The Skybox mode also counts as trilight; Flat alone turns the blend off.
  l.trilight = RenderSettings::ambientMode() != AmbientMode::Flat;
  l.lights.clear();
  for (Light* light : lights_)
    if (light->intensity > 0) l.lights.push_back(light->data());
  // Directional lights matter everywhere, so they win the few slots first; then the brightest.
  std::stable_sort(l.lights.begin(), l.lights.end(), [](const LightData& a, const LightData& b) {
    const bool da = a.type == LightType::Directional, db = b.type == LightType::Directional;
    if (da != db) return da;
    return a.intensity > b.intensity;
  });
  const size_t cap = static_cast<size_t>(std::max(0, QualitySettings::pixelLightCount()));
  // With a cap of 2, point lights of intensity 5 and 3 and a directional light of 1 leave the
  // directional light and the 5.
  if (l.lights.size() > cap) l.lights.resize(cap);
}

// Sorts small keys and then copies the items once in their final order, which avoids moving whole
// DrawItems around during the sort. The two buffers are kept per thread to reuse their storage.
void RenderSystem::sortItems(std::vector<DrawItem>& items) {
  static thread_local std::vector<SortKey> keys;
  static thread_local std::vector<DrawItem> scratch;
  keys.clear();
  keys.reserve(items.size());
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    const uint64_t queue = static_cast<uint64_t>(std::clamp(d.queue, 0, 0xFFFF));
    // The queue takes the top 16 bits, so it outranks everything else. Below it come 24 bits of
    // shader and 24 of material for opaque items, or 24 bits of sorting order for see-through
    // ones.
    uint64_t primary = queue << 48;
    float depth = d.depth;
    if (d.queue <= RenderQueue::AlphaTest + 50) {
      // Opaque: group by shader and material to save state changes, near first within a group.
      const uint64_t shader = d.material && d.material->shader() ? static_cast<uint64_t>(d.material->shader()->index()) : 0;
      const uint64_t mat = d.material ? static_cast<uint64_t>(d.material->sortId()) : 0;
      primary |= (shader & 0xFFFFFF) << 24 | (mat & 0xFFFFFF);
    } else {
      // See-through: by sorting order, then far to near.
      primary |= static_cast<uint64_t>(std::clamp(d.sortingOrder + (1 << 23), 0, (1 << 24) - 1)) << 24;
      // Negated so that the same ascending comparison puts far items first: depths 3 and 10 become
      // -3 and -10, and -10 sorts ahead.
      depth = -depth;
    }
    keys.push_back({primary, depth, i});
  }
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    if (a.primary != b.primary) return a.primary < b.primary;
    if (a.depth != b.depth) return a.depth < b.depth;
    // Equal items keep the order they were added in; std::sort alone would not promise that.
    return a.index < b.index;
  });
  scratch.clear();
  scratch.reserve(items.size());
  for (auto& k : keys) scratch.push_back(items[k.index]);
  items.swap(scratch);
}

// Rebuilds the whole view from the camera's current state. It clears the lists rather than
// replacing the view, so their storage carries over from the last frame.
void RenderSystem::buildView(Camera& cam, ViewDrawList& view) {
  view.camera = &cam;
  view.target = cam.targetTexture();
  view.pixelRect = cam.pixelRect();
  view.clearFlags = cam.clearFlags;
  view.clearColor = cam.backgroundColor;
  view.view = cam.worldToCameraMatrix();
  view.projection = cam.projectionMatrix();
  view.viewProjection = view.projection * view.view;
  view.cameraPosition = cam.transform()->position();
  view.orthographic = cam.orthographic;
  view.depthTest = true;
  view.items.clear();
  view.shadowCasters.clear();
  view.shadows = false;

  const Frustum frustum = Frustum::fromMatrix(view.viewProjection);
  // Each frustum tested, here and in buildShadows, gets a new pass number that is handed to
  // culledByGroup with it.
  const unsigned pass = ++cullPasses_;
  const Vector3 eye = view.cameraPosition;
  const Vector3 fwd = cam.transform()->forward();
  const int mask = cam.cullingMask;

  // A camera that sees no layer (the UI camera) has nothing to find among the renderers.
  const std::vector<Renderer*>& candidates = mask != 0 ? renderers_ : noRenderers();
  const size_t count = candidates.size();
  for (size_t ri = 0; ri < count; ++ri) {
    prefetchAhead(candidates, ri);
    Renderer* r = candidates[ri];
    const int layer = r->gameObject()->layer();
    // The range is checked first because shifting by a negative or too large amount is undefined.
    if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) continue;
    if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
    if (r->culledByGroup(pass, frustum)) continue;
    const Mesh* mesh = r->renderMesh();
    if (!mesh || mesh->subMeshCount() == 0 || mesh->vertexCount() == 0) continue;
    const Bounds b = r->bounds();
    if (!frustum.intersects(b)) continue;
    // Comes before the material check, so a renderer inside the frustum is marked visible even
    // when it has no materials to draw with.
    r->markVisible(renderedFrames_);
    const auto& mats = r->sharedMaterials();
    // Sub-meshes and materials pair up by index: a mesh with three sub-meshes and two materials
    // draws the first two.
    const int n = std::min(mesh->subMeshCount(), static_cast<int>(mats.size()));
    if (n == 0) continue;
    const Matrix4x4 model = r->renderMatrix();
    // Distance along the viewing direction to the centre of the bounds, not the straight-line
    // distance. All sub-meshes of the renderer share it.
    const float depth = Vector3::dot(b.center - eye, fwd);
    for (int i = 0; i < n; ++i) {
      const Material* m = mats[static_cast<size_t>(i)].get();
      if (!m) continue;
      DrawItem d;
      d.mesh = mesh;
      d.subMesh = i;
      d.material = m;
      d.model = model;
      d.renderer = r;
      d.mainTexture = r->mainTextureOverride();
      d.depth = depth;
      d.queue = m->renderQueue();
      d.sortingOrder = r->sortingOrder;
      d.receiveShadows = r->receiveShadows;
      view.items.push_back(d);
    }
  }
  // Queued meshes are tested against each camera and stay in the queue until render() ends, so
  // several cameras can draw them. They go into items only and cast no shadows.
  for (auto& q : queued_) {
    if (q.layer < 0 || q.layer > 31 || (mask & (1 << q.layer)) == 0) continue;
    const Bounds b = transformBounds(q.mesh->bounds(), q.matrix);
    if (!frustum.intersects(b)) continue;
    DrawItem d;
    d.mesh = q.mesh.get();
    d.subMesh = q.subMesh;
    d.material = q.material.get();
    d.model = q.matrix;
    d.depth = Vector3::dot(b.center - eye, fwd);
    d.queue = q.material->renderQueue();
    view.items.push_back(d);
  }
  // Debug lines go to cameras that draw to the frame, not to render textures, and they skip
  // culling.
  if (!cam.targetTexture())
    for (int k = 0; k < 2; ++k)
      if (debugMesh_[k] && debugMesh_[k]->vertexCount() > 0) {
        DrawItem d;
        d.mesh = debugMesh_[k].get();
        d.material = debugMaterial_[k].get();
        d.queue = d.material->renderQueue();
        view.items.push_back(d);
      }
  sortItems(view.items);
  buildShadows(cam, view);
}

// Picks the first directional light with shadows and fills the caster list for it. The early
// returns leave view.shadows false, as buildView set it.
void RenderSystem::buildShadows(Camera& cam, ViewDrawList& view) {
  if (QualitySettings::shadows() == ShadowQuality::Disable) return;
  // A shadow distance of 50 with a far plane of 1000 gives 50; with a far plane of 20 it gives 20.
  const float distance = std::min(QualitySettings::shadowDistance(), cam.farClipPlane);
  if (distance <= cam.nearClipPlane) return;
  const Light* sun = nullptr;
  for (Light* l : lights_)
    if (l->type == LightType::Directional && l->shadows != LightShadows::None && l->intensity > 0) {
      sun = l;
      break;
    }
  if (!sun) return;

  // Fit a box around the part of the view that gets shadows, seen from the light.
  const Quaternion rot = Quaternion::lookRotation(sun->transform()->forward());
  // The light's rotation is undone without any position, since a directional light has none that
  // matters. The flipped z makes points ahead of the light negative, the convention the near and
  // far values below depend on.
  const Matrix4x4 lightView = Matrix4x4::scale({1, 1, -1}) * Matrix4x4::TRS(Vector3::zero(), rot, Vector3::one()).inverse();
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  // Projects the eight corners of the shadowed part of the view into light space and grows lo and
  // hi around them.
  for (float z : {cam.nearClipPlane, distance})
    for (float vx : {0.0f, 1.0f})
      for (float vy : {0.0f, 1.0f}) {
        Vector3 w = cam.viewportToWorldPoint({vx, vy, z});
        Vector3 l = lightView.multiplyPoint3x4(w);
        lo = Vector3::min(lo, l);
        hi = Vector3::max(hi, l);
      }
  // Casters between the light and the view box still throw shadows into it.
  const float reach = 200.0f;
  // Points ahead have negative z, so hi.z is the nearest corner. For corners from z = -60 to -10,
  // near is 10 - 200 = -190 and far is 60 + 1 = 61.
  const Matrix4x4 proj = Matrix4x4::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - reach, -lo.z + 1.0f);
  view.shadowViewProjection = proj * lightView;
  const Frustum frustum = Frustum::fromMatrix(view.shadowViewProjection);
  const unsigned pass = ++cullPasses_;
  const int mask = cam.cullingMask;
  for (Renderer* r : mask != 0 ? renderers_ : noRenderers()) {
    // Renderers set to ShadowsOnly pass here, although buildView leaves them out of the visible
    // items.
    if (r->shadowCastingMode == ShadowCastingMode::Off) continue;
    const int layer = r->gameObject()->layer();
    if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) continue;
    if (r->culledByGroup(pass, frustum)) continue;
    const Mesh* mesh = r->renderMesh();
    if (!mesh || mesh->vertexCount() == 0) continue;
    if (!frustum.intersects(r->bounds())) continue;
    const auto& mats = r->sharedMaterials();
    const int n = std::min(mesh->subMeshCount(), static_cast<int>(mats.size()));
    const Matrix4x4 model = r->renderMatrix();
    for (int i = 0; i < n; ++i) {
      const Material* m = mats[static_cast<size_t>(i)].get();
      // Uses the same queue limit as sortItems, so see-through materials cast no shadow.
      if (!m || m->renderQueue() > RenderQueue::AlphaTest + 50) continue;
      if (mesh->getTopology(i) != MeshTopology::Triangles) continue;
      DrawItem d;
      d.mesh = mesh;
      d.subMesh = i;
      d.material = m;
      d.model = model;
      d.renderer = r;
      view.shadowCasters.push_back(d);
    }
  }
  // Set even when no caster was found; it says that the shadow matrix is valid.
  view.shadows = true;
}

// Rebuilds one line mesh per depth mode: slot 0 is hidden by nearer geometry, slot 1 is drawn on
// top. buildView picks both up, so this must run before the cameras.
void RenderSystem::buildDebugLines() {
  const double now = Time::timeAsDouble();
  for (int k = 0; k < 2; ++k) {
    const bool depthTest = k == 0;
    std::vector<Vector3> verts;
    std::vector<Color> cols;
    // A line not shown yet is taken even if its time has passed, so a short one is not lost to a
    // slow frame.
    for (auto& l : debugLines_)
      if (l.depthTest == depthTest && (!l.shown || l.until + 1e-9 >= now)) {
        verts.push_back(l.from);
        verts.push_back(l.to);
        cols.push_back(l.color);
        cols.push_back(l.color);
      }
    if (verts.empty()) {
      // The emptied mesh is kept for later lines, and buildView skips it because it has no
      // vertices.
      if (debugMesh_[k]) debugMesh_[k]->clear();
      continue;
    }
    if (!debugMesh_[k]) {
      debugMesh_[k] = Mesh::create(depthTest ? "DebugLines" : "DebugLinesOnTop");
      debugMesh_[k]->markDynamic();
      debugMaterial_[k] = Material::create(debugLineShader(depthTest));
    }
    std::vector<int> idx(verts.size());
    // Vertices were added as from-to pairs, so two lines use indices 0 to 3 in plain order.
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    debugMesh_[k]->clear();
    debugMesh_[k]->setVertices(std::move(verts));
    debugMesh_[k]->setColors(std::move(cols));
    debugMesh_[k]->setIndices(std::move(idx), MeshTopology::Lines, 0);
  }
}

// Submits the view directly, or by way of the camera's active image effects. In the second case
// view.target and view.pixelRect are changed to the scratch texture, and stay so after the call.
void RenderSystem::renderCamera(Camera& cam, ViewDrawList& view) {
  std::vector<ImageEffect*> effects;
  if (GameObject* go = cam.gameObject())
    for (auto* e : go->getComponents<ImageEffect>()) {
      // An effect that is not a Behaviour has no enabled state to ask for and is run regardless.
      auto* b = dynamic_cast<Behaviour*>(e);
      if (!b || b->isActiveAndEnabled()) effects.push_back(e);
    }
  if (effects.empty()) {
    backend_->renderView(view);
    return;
  }
  // The camera draws into a scratch texture; the effects carry it to the camera's target.
  const int w = std::max(1, static_cast<int>(std::lround(view.pixelRect.width)));
  const int h = std::max(1, static_cast<int>(std::lround(view.pixelRect.height)));
  while (effectTargets_.size() < 2) effectTargets_.push_back(RenderTexture::create(w, h, 24));
  // The two scratch textures are shared by all cameras with effects and are resized whenever the
  // view size differs, so their contents last only for one camera.
  for (auto& t : effectTargets_)
    if (t->width() != w || t->height() != h) t->setSize(w, h);
  view.target = effectTargets_[0];
  view.pixelRect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  backend_->renderView(view);
  RenderTexture* src = effectTargets_[0].get();
  RenderTexture* spare = effectTargets_[1].get();
  for (size_t i = 0; i < effects.size(); ++i) {
    // Effects alternate between the two textures and the last writes to the camera's target, where
    // null means the frame. Three effects run T0 to T1, T1 to T0, then T0 to the target.
    RenderTexture* dst = i + 1 == effects.size() ? cam.targetTexture().get() : spare;
    try {
      effects[i]->onRenderImage(src, dst);
    } catch (const std::exception& e) {
      // A throwing effect is logged, and the remaining effects still run.
      Debug::logException(e);
    }
    if (dst) std::swap(src, spare);
  }
}

void RenderSystem::render() {
  ++renderedFrames_;
  // The lists are all rebuilt below. An address left in the set could match a new renderer
  // allocated at the same place and hide it.
  removedSinceRender_.clear();
  frame_.width = std::max(1, Screen::width());
  frame_.height = std::max(1, Screen::height());
  // When false, cameras are still submitted with empty views, so the back end sees the same
  // sequence of calls.
  const bool build = backend_->producesPixels() || buildListsWithoutPixels;
  buildFrameLighting();
  if (build) {
    Camera* main = Camera::main();
    if (!main && !cameras_.empty()) main = cameras_.front();
    // Indexing and rereading the size keep this loop valid if preparing a renderer adds another
    // one.
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->prepareForRender(main);
    buildDebugLines();
  }

  std::vector<Camera*> order = cameras_;
  // Cameras with a target texture go first, so later cameras can show what they drew; within each
  // group the lower depth goes first. Sorting a copy leaves cameras_ in registration order.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });

  // All overlays share one extra view, which is always the last.
  const size_t viewCount = order.size() + (overlays_.empty() ? 0 : 1);
  if (views_.size() > viewCount) views_.resize(viewCount);
  while (views_.size() < viewCount) views_.emplace_back();

  backend_->beginFrame(frame_);
  for (size_t i = 0; i < order.size(); ++i) {
    ViewDrawList& view = views_[i];
    if (build) {
      buildView(*order[i], view);
    } else {
      view = ViewDrawList{};
      view.camera = order[i];
    }
    renderCamera(*order[i], view);
  }
  if (!overlays_.empty()) {
    ViewDrawList& ov = views_.back();
    // A fresh overlay view that keeps last frame's item storage (the UI adds hundreds each frame).
    std::vector<DrawItem> items = std::move(ov.items);
    std::vector<DrawItem> casters = std::move(ov.shadowCasters);
    items.clear();
    casters.clear();
    ov = ViewDrawList{};
    ov.items = std::move(items);
    ov.shadowCasters = std::move(casters);
    ov.pixelRect = Rect(0, 0, static_cast<float>(frame_.width), static_cast<float>(frame_.height));
    ov.clearFlags = CameraClearFlags::Nothing;
    // One unit is one pixel, with 0 to width across and 0 to height up.
    ov.projection = Matrix4x4::ortho(0, static_cast<float>(frame_.width), 0, static_cast<float>(frame_.height), -10000, 10000);
    ov.viewProjection = ov.projection;
    ov.orthographic = true;
    ov.depthTest = false;
    // Callbacks run from this copy, so one removed during the loop still runs this frame and one
    // added waits for the next.
    auto overlays = overlays_;  // a callback may add or remove overlays
    for (auto& o : overlays) {
      try {
        o.fn(ov);
      } catch (const std::exception& e) {
        Debug::logException(e);
      }
    }
    backend_->renderView(ov);
  }
  backend_->endFrame();

  // Draw items hold raw mesh and material pointers, and views() may be read until the next render,
  // so the queue's owners are kept here. This also lets go of the previous frame's meshes, which
  // no list uses any longer.
  drawnQueued_ = std::move(queued_);
  queued_.clear();
  const double now = Time::timeAsDouble();
  if (build)
    for (auto& l : debugLines_) l.shown = true;
  std::erase_if(debugLines_, [now](const DebugLine& l) { return l.shown && l.until <= now + 1e-9; });
}

}  // namespace hm

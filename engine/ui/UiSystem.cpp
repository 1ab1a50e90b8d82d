#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponentKinds.h"
#include "engine/ui/UiRenderOverlay.h"

namespace hm {

UiSystem::UiSystem() {
  // After the tweens (order 0) so a frame shows its tweened values.
  hook_ = Engine::instance().addPhaseHook(FramePhase::PostLateUpdate, [this] { update(); }, 100);
}

UiSystem::~UiSystem() {
  if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hook_);
}

UiSystem& UiSystem::get() { return Engine::instance().service<UiSystem>(); }

UiSystem* UiSystem::find() {
  Engine* e = Engine::tryInstance();
  return e ? e->findService<UiSystem>() : nullptr;
}

void UiSystem::registerCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::unregisterCanvas(Canvas* c) { std::erase(canvases_, c); }
void UiSystem::registerRaycaster(GraphicRaycaster* r) {
  if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}
void UiSystem::unregisterRaycaster(GraphicRaycaster* r) { std::erase(raycasters_, r); }
void UiSystem::registerSelectable(Selectable* s) {
  if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) selectables_.push_back(s);
}
void UiSystem::unregisterSelectable(Selectable* s) { std::erase(selectables_, s); }
void UiSystem::addFade(Graphic* g) {
  for (auto& f : fades_)
    if (f.get() == g) return;
  fades_.emplace_back(g);
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
  // Canvas::isRootCanvas looks through every component of every ancestor, for every canvas (a
  // marker over each enemy is one). A canvas that is on has registered itself when it was enabled,
  // so only the objects holding a registered canvas can stop the walk: the others are passed by.
  std::vector<const GameObject*>& holders = canvasHolders_;
  holders.clear();
  for (const Canvas* c : canvases_)
    if (const GameObject* go = c->gameObject()) holders.push_back(go);
  std::sort(holders.begin(), holders.end());
  const auto isRoot = [&holders](const Canvas* c) {
    const GameObject* go = c->gameObject();
    if (!go) return true;
    for (const GameObject* p = go->parent(); p; p = p->parent())
      if (std::binary_search(holders.begin(), holders.end(), p) && Canvas::holdsCanvasOn(p)) return false;
    return true;
  };
  // Rank and sorting key worked out once per canvas, not at every comparison of the sort.
  struct Keyed {
    int rank;
    int key;
    Canvas* canvas;
  };
  std::vector<Keyed> keyed;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && isRoot(c)) {
      const int rank = c->renderMode() == RenderMode::WorldSpace
                           ? 0
                           : (c->renderMode() == RenderMode::ScreenSpaceCamera && c->worldCamera() ? 1 : 2);
      keyed.push_back({rank, c->sortingKey(), c});
    }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.key < b.key;
  });
  std::vector<Canvas*> roots;
  roots.reserve(keyed.size());
  for (const Keyed& k : keyed) roots.push_back(k.canvas);
  return roots;
}

void UiSystem::update() {
  if (running_) return;
  running_ = true;
  ++passes_;
  fitCanvases();
  // Walked over a copy (a state change may add or remove selectables); the copy's storage is kept.
  std::vector<Selectable*>& selectables = selectablesScratch_;
  selectables.assign(selectables_.begin(), selectables_.end());
  for (Selectable* s : selectables)
    if (std::find(selectables_.begin(), selectables_.end(), s) != selectables_.end()) s->refreshState();
  const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
  std::erase_if(fades_, [&](const Ref<Graphic>& g) { return !g || !g->stepFade(dt, udt); });
  // Laying out sizes and places rects; it never switches canvases or objects on or off, moves
  // them in the hierarchy or changes their sorting, so layout and drawing share one list of roots.
  const std::vector<Canvas*> roots = rootCanvases();
  runLayout(roots);
  buildDrawList(roots);
  running_ = false;
}

void UiSystem::fitCanvases() {
  std::vector<Canvas*>& canvases = canvasesScratch_;
  canvases.assign(canvases_.begin(), canvases_.end());
  for (Canvas* c : canvases) c->fitToScreen();
}

namespace {
// A layout root is an active object with a live controller whose parent has no live layout group
// (LayoutRebuilder::isLayoutRoot); the walk hands each object its parent's answer instead of
// asking again for every child.
void layoutWalk(GameObject* go, bool parentHasGroup) {
  if (!go->activeInHierarchy()) return;
  const LayoutRebuilder::Kinds k = LayoutRebuilder::kindsOf(go);
  if (auto* rt = componentCast<RectTransform>(go->transform())) {
    rt->validate();
    if (k.controller && !parentHasGroup) LayoutRebuilder::forceRebuildLayoutImmediate(rt);
  }
  for (size_t i = 0; i < go->children().size(); ++i) layoutWalk(go->children()[i].get(), k.group);
}

void layoutWalkFrom(GameObject* root) {
  const GameObject* p = root->parent();
  layoutWalk(root, p && LayoutRebuilder::kindsOf(p).group);
}

struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  bool clip = false;
  Rect clipRect;
  Component* raycaster = nullptr;
};

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// What one object of the walk draws is gathered in the scratch before its elements are made. It
// is shared by the whole walk (an object's part is used up before its children are walked), so no
// object allocates.
using WalkScratch = UiSystem::WalkScratch;

// A batch with an element list from the spare ones when there is one.
UiBatch freshBatch(WalkScratch& scratch) {
  UiBatch b;
  if (!scratch.spareElements.empty()) {
    b.elements = std::move(scratch.spareElements.back());
    scratch.spareElements.pop_back();
    b.elements.clear();
  }
  return b;
}

void walk(GameObject* go, WalkState st, size_t batch, std::vector<UiBatch>& out, const Canvas* rootCanvas,
          WalkScratch& scratch) {
  if (!go->activeInHierarchy() || go->isDestroyRequested()) return;
  bool clipsChildren = false, hideOwn = false;
  Vector4 maskPadding;
  std::vector<Graphic*>& graphics = scratch.graphics;
  std::vector<ParticleSystem*>& particles = scratch.particles;
  graphics.clear();
  particles.clear();
  constexpr unsigned kWalked = kUiCanvas | kUiCanvasGroup | kUiMask | kUiRectMask | kUiGraphic | kUiParticles;
  const size_t componentCount = (uiKindsOfObject(go) & kWalked) ? go->components().size() : 0;
  for (size_t i = 0; i < componentCount; ++i) {
    Component* c = go->components()[i].get();
    const unsigned kinds = uiKindsOf(c);
    if (!kinds || c->isDestroyRequested()) continue;
    if (kinds & kUiCanvas) {
      auto* canvas = static_cast<Canvas*>(c);
      if (canvas != rootCanvas && canvas->isActiveAndEnabled()) {
        if (canvas->overrideSorting) {
          UiBatch b = freshBatch(scratch);
          b.canvas = canvas;
          b.root = out[batch].root;
          b.mode = out[batch].mode;
          b.rank = out[batch].rank;
          b.camera = out[batch].camera;
          b.pixelScale = out[batch].pixelScale;
          b.sortingOrder = canvas->sortingKey();
          out.push_back(std::move(b));
          batch = out.size() - 1;
        }
        if (auto* gr = go->getComponent<GraphicRaycaster>()) st.raycaster = gr;
      }
    } else if (kinds & kUiCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(c);
      if (!g->isActiveAndEnabled()) continue;
      if (g->ignoreParentGroups) {
        st.alpha = g->alpha();
        st.blocks = g->blocksRaycasts;
        st.interactable = g->interactable;
      } else {
        st.alpha *= g->alpha();
        st.blocks = st.blocks && g->blocksRaycasts;
        st.interactable = st.interactable && g->interactable;
      }
    } else if (kinds & kUiMask) {
      auto* m = static_cast<Mask*>(c);
      if (m->isActiveAndEnabled()) {
        clipsChildren = true;
        hideOwn = hideOwn || !m->showMaskGraphic;
      }
    } else if (kinds & kUiRectMask) {
      auto* r = static_cast<RectMask2D*>(c);
      if (r->isActiveAndEnabled()) {
        clipsChildren = true;
        maskPadding = r->padding;
      }
    } else if (kinds & kUiGraphic) {
      auto* gr = static_cast<Graphic*>(c);
      if (gr->isActiveAndEnabled()) graphics.push_back(gr);
    } else if (kinds & kUiParticles) {
      auto* ps = static_cast<ParticleSystem*>(c);
      if (ps->isActiveAndEnabled()) particles.push_back(ps);
    }
  }
  UiBatch& b = out[batch];
  for (Graphic* g : graphics) {
    UiElement e;
    e.graphic = g;
    e.alpha = st.alpha;
    e.blocksRaycasts = st.blocks;
    e.interactable = st.interactable;
    e.clip = st.clip && g->maskable;
    e.clipRect = st.clipRect;
    e.hidden = hideOwn;
    e.raycaster = st.raycaster;
    e.depth = static_cast<int>(b.elements.size());
    b.elements.push_back(e);
  }
  // Particles draw over their own object's graphics and under its children, like a graphic.
  for (ParticleSystem* ps : particles) {
    UiElement e;
    e.particles = ps;
    e.alpha = st.alpha;
    e.blocksRaycasts = false;
    e.interactable = st.interactable;
    e.clip = st.clip;
    e.clipRect = st.clipRect;
    e.raycaster = st.raycaster;
    e.depth = static_cast<int>(b.elements.size());
    b.elements.push_back(e);
  }
  if (clipsChildren && b.mode != RenderMode::WorldSpace) {
    if (auto* rt = componentCast<RectTransform>(go->transform())) {
      Rect r = RectTransformUtility::screenRect(rt, b.camera);
      // Padding is in the mask's own units; the screen rect is scaled by the canvas.
      const Vector3 ls = rt->lossyScale();
      const float sx = b.camera ? 1.0f : ls.x, sy = b.camera ? 1.0f : ls.y;
      r = Rect::minMaxRect(r.xMin() + maskPadding.x * sx, r.yMin() + maskPadding.y * sy, r.xMax() - maskPadding.z * sx,
                           r.yMax() - maskPadding.w * sy);
      if (r.width < 0) r.width = 0;
      if (r.height < 0) r.height = 0;
      st.clipRect = st.clip ? intersect(st.clipRect, r) : r;
      st.clip = true;
    }
  }
  for (size_t i = 0; i < go->children().size(); ++i) walk(go->children()[i].get(), st, batch, out, rootCanvas, scratch);
}
}  // namespace

void UiSystem::runLayout() { runLayout(rootCanvases()); }

void UiSystem::runLayout(const std::vector<Canvas*>& roots) {
  for (Canvas* root : roots)
    if (root->gameObject()) layoutWalkFrom(root->gameObject());
}

void UiSystem::collect(Canvas* root, std::vector<UiBatch>& out) const {
  if (!root) return;
  WalkScratch scratch;
  collect(root, root->eventCamera(), out, scratch);
}

void UiSystem::collect(Canvas* root, Camera* camera, std::vector<UiBatch>& out, WalkScratch& scratch) const {
  if (!root || !root->gameObject() || !root->isActiveAndEnabled()) return;
  UiBatch b = freshBatch(scratch);
  b.canvas = root;
  b.root = root;
  b.mode = root->renderMode();
  b.camera = camera;
  b.rank = b.mode == RenderMode::WorldSpace ? 0 : (b.camera ? 1 : 2);
  if (b.mode == RenderMode::ScreenSpaceCamera && !b.camera) b.mode = RenderMode::ScreenSpaceOverlay;
  b.sortingOrder = root->sortingKey();
  b.pixelScale = b.mode == RenderMode::WorldSpace ? 1.0f : root->scaleFactor();
  out.push_back(std::move(b));
  WalkState st;
  st.raycaster = root->gameObject()->getComponent<GraphicRaycaster>();
  walk(root->gameObject(), st, out.size() - 1, out, root, scratch);
}

void UiSystem::buildDrawList() { buildDrawList(rootCanvases()); }

void UiSystem::buildDrawList(const std::vector<Canvas*>& roots) {
  list_.clear();
  for (auto& r : canvasRenderers_)
    if (r) r->drawnByCanvas = false;
  canvasRenderers_.clear();
  list_.screenWidth = Screen::width();
  list_.screenHeight = Screen::height();
  // Last frame's batches give their element lists back for this frame's.
  std::vector<UiBatch>& batches = batches_;
  for (UiBatch& b : batches) walkScratch_.spareElements.push_back(std::move(b.elements));
  batches.clear();
  // The roots were found by rootCanvases: each one's own mode and camera say what it is seen through.
  for (Canvas* root : roots) collect(root, root->eventCameraAsRoot(), batches, walkScratch_);
  std::stable_sort(batches.begin(), batches.end(), [](const UiBatch& a, const UiBatch& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.sortingOrder < b.sortingOrder;
  });
  for (const UiBatch& b : batches) emit(b);
  if (sink_) sink_->submit(list_);
  attachRenderer();
  if (overlay_) overlay_->submit(list_);
}

void UiSystem::attachRenderer() {
  if (!overlay_ && UiRenderOverlay::rendererRunning()) overlay_ = std::make_unique<UiRenderOverlay>();
}

namespace {
// A soft round dot: what a particle under a canvas looks like when nothing gives it a texture.
std::shared_ptr<Texture> softDotTexture() {
  static const std::shared_ptr<Texture2D> dot = [] {
    constexpr int n = 32;
    auto t = Texture2D::create(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = Mathf::clamp01(1.0f - d);
        t->setPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    t->apply();
    return t;
  }();
  return dot;
}

// Whether the box mn..mx lies wholly outside `r` (touching its edge from outside counts as outside).
bool outside(Vector2 mn, Vector2 mx, const Rect& r) {
  return mx.x <= r.xMin() || mn.x >= r.xMax() || mx.y <= r.yMin() || mn.y >= r.yMax();
}
}  // namespace

void UiSystem::append(const UiBatch& b, const UiElement& e, const std::vector<UiVertex>& out,
                      const std::vector<uint32_t>& indices, Vector2 mn, Vector2 mx, std::shared_ptr<Material> material,
                      std::shared_ptr<Texture> texture) {
  const bool world = b.mode == RenderMode::WorldSpace;
  const int layer = b.canvas && b.canvas->gameObject() ? b.canvas->gameObject()->layer() : 0;
  const bool clip = e.clip && !world;
  // Wholly clipped away: nothing to draw.
  if (clip && outside(mn, mx, e.clipRect)) return;
  // Wholly off the screen (a bar over an enemy out of view, a panel slid away): the screen clips
  // it like a mask would, so it is left out before its vertices are copied and drawn.
  if (!world && list_.screenWidth > 0 && list_.screenHeight > 0 &&
      outside(mn, mx, Rect(0, 0, static_cast<float>(list_.screenWidth), static_cast<float>(list_.screenHeight))))
    return;
  const bool same = !list_.commands.empty() && [&] {
    const UiDrawCommand& last = list_.commands.back();
    return last.texture == texture && last.material == material && last.clip == clip &&
           (!clip || last.clipRect == e.clipRect) && last.worldSpace == world &&
           (!world || (last.layer == layer && last.canvas == b.canvas));
  }();
  if (!same) {
    UiDrawCommand cmd;
    cmd.texture = std::move(texture);
    cmd.material = std::move(material);
    cmd.clip = clip;
    cmd.clipRect = e.clipRect;
    cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
    cmd.worldSpace = world;
    cmd.layer = layer;
    cmd.canvas = b.canvas;
    list_.commands.push_back(std::move(cmd));
  }
  const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), out.begin(), out.end());
  const size_t firstIndex = list_.indices.size();
  list_.indices.resize(firstIndex + indices.size());
  uint32_t* to = list_.indices.data() + firstIndex;
  for (uint32_t i : indices) *to++ = base + i;
  list_.commands.back().indexCount = static_cast<uint32_t>(list_.indices.size()) - list_.commands.back().firstIndex;
  UiDrawnElement drawn;
  drawn.graphic = e.graphic;
  drawn.particles = e.particles;
  drawn.firstVertex = base;
  drawn.vertexCount = static_cast<uint32_t>(out.size());
  drawn.command = static_cast<uint32_t>(list_.commands.size() - 1);
  list_.elements.push_back(drawn);
}

// Each live particle becomes a quad in the plane of the canvas, sized in the units of the
// particle system's object (so the canvas's scale applies), coloured by its lifetime colour
// times the canvas groups' alpha.
void UiSystem::emitParticles(const UiBatch& b, const UiElement& e) {
  ParticleSystem* ps = e.particles;
  if (!ps->isActiveAndEnabled() || ps->isDestroyRequested()) return;
  auto* renderer = ps->getComponent<ParticleSystemRenderer>();
  if (renderer) {
    // Drawn here, never by the cameras too (its world is the canvas's, not the scene's).
    renderer->drawnByCanvas = true;
    canvasRenderers_.emplace_back(renderer);
    if (!renderer->isActiveAndEnabled()) return;
  }
  if (e.hidden || e.alpha <= 0 || ps->particles().empty()) return;
  const bool world = b.mode == RenderMode::WorldSpace;
  const Transform* planeT = b.canvas && b.canvas->transform() ? b.canvas->transform() : ps->transform();
  const Vector3 right = planeT->right(), up = planeT->up();
  const Vector3 ls = ps->transform()->lossyScale();
  const float scale = (std::abs(ls.x) + std::abs(ls.y)) * 0.5f;
  const float fx = renderer && renderer->flip.x >= 0.5f ? -1.0f : 1.0f;
  const float fy = renderer && renderer->flip.y >= 0.5f ? -1.0f : 1.0f;
  scratch_.clear();
  scratchIndices_.clear();
  scratch_.reserve(ps->particles().size() * 4);
  scratchIndices_.reserve(ps->particles().size() * 6);
  Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Particle& p : ps->particles()) {
    const float half = ps->currentSize(p) * scale * 0.5f;
    if (!(half > 0) || !std::isfinite(half)) continue;
    Color c = ps->currentColor(p);
    c.a *= e.alpha;
    if (c.a <= 0) continue;
    const Color32 c32(c);
    const Vector3 centre = ps->worldPosition(p);
    const float a = p.rotation * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    const Vector3 r = (right * cs + up * sn) * (half * fx);
    const Vector3 u = (up * cs - right * sn) * (half * fy);
    const Vector3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
    static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const uint32_t base = static_cast<uint32_t>(scratch_.size());
    for (int k = 0; k < 4; ++k) {
      Vector3 q = corners[k];
      if (!world && b.camera) {
        const Vector3 s = b.camera->worldToScreenPoint(q);
        q = Vector3(s.x, s.y, 0);
      }
      mn = Vector2::min(mn, Vector2(q.x, q.y));
      mx = Vector2::max(mx, Vector2(q.x, q.y));
      scratch_.push_back({q, c32, uvs[k]});
    }
    scratchIndices_.insert(scratchIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (scratch_.empty()) return;
  // A see-through particle material (additive, alpha blended) keeps its look; a solid or lit one
  // would not read in the interface, so only its texture is kept.
  std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
  if (material && material->renderQueue() <= RenderQueue::AlphaTest + 50) material = nullptr;
  if (!material) material = Graphic::defaultGraphicMaterial();
  if (!texture) texture = softDotTexture();
  append(b, e, scratch_, scratchIndices_, mn, mx, std::move(material), std::move(texture));
}

void UiSystem::emit(const UiBatch& b) {
  const bool world = b.mode == RenderMode::WorldSpace;
  // Projected through a camera, a vertex depends on the camera too: those are placed afresh.
  const bool projected = !world && b.camera;
  for (const UiElement& e : b.elements) {
    if (e.particles) {
      emitParticles(b, e);
      continue;
    }
    Graphic* g = e.graphic;
    g->setDepth(e.depth);
    if (e.hidden || e.alpha <= 0) continue;
    g->setPixelScale(b.pixelScale);
    const VertexHelper& vh = g->mesh();
    if (vh.vertices().empty() || vh.indices().empty()) continue;
    const Transform* t = g->transform();
    const Matrix4x4& m = t->localToWorldMatrix();
    // Read once the matrix is clean: any later move of it or an ancestor changes it.
    const unsigned transformVersion = t->version();
    const Color tint = g->tint();
    // A material with "_Grayscale" above 0 draws the graphic in greys (locked and preview views).
    static const int idGrayscale = Shader::propertyToID("_Grayscale");
    const auto ownMaterial = g->hasCustomMaterial() ? g->material() : nullptr;
    const bool grey = ownMaterial && ownMaterial->hasProperty(idGrayscale) && ownMaterial->getFloat(idGrayscale) > 0;
    GraphicDrawCache& cache = g->drawCache();
    // A bar that did not move keeps its placed vertices; the rest are placed exactly as before.
    const bool reuse = cache.valid && !projected && cache.transform == t && cache.transformVersion == transformVersion &&
                       cache.meshVersion == g->meshVersion() && sameBits(cache.tint, tint) &&
                       sameBits(cache.alpha, e.alpha) && cache.grey == grey;
    if (!reuse) {
      const bool plainColour = !grey && e.alpha >= 1 && tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
      std::vector<UiVertex>& out = cache.vertices;
      out.resize(vh.vertices().size());
      UiVertex* next = out.data();
      Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
      for (const UIVertex& v : vh.vertices()) {
        Vector3 p = m.multiplyPoint3x4(v.position);
        if (projected) {
          const Vector3 s = b.camera->worldToScreenPoint(p);
          p = Vector3(s.x, s.y, 0);
        }
        mn = Vector2::min(mn, Vector2(p.x, p.y));
        mx = Vector2::max(mx, Vector2(p.x, p.y));
        if (plainColour) {
          *next++ = {p, v.color, v.uv0};
        } else {
          Color c = Color(v.color) * tint;
          c.a *= e.alpha;
          if (grey) {
            const float l = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.6f;
            c = Color(l, l, l, c.a);
          }
          *next++ = {p, Color32(c), v.uv0};
        }
      }
      cache.min = mn;
      cache.max = mx;
      cache.transform = t;
      cache.transformVersion = transformVersion;
      cache.meshVersion = g->meshVersion();
      cache.tint = tint;
      cache.alpha = e.alpha;
      cache.grey = grey;
      cache.valid = !projected;
    }
    const std::vector<UiVertex>* placed = &cache.vertices;
    Vector2 mn = cache.min, mx = cache.max;
    auto material = g->material();
    // A material with "_Scale" grows or shrinks the graphic about its own centre.
    static const int idScale = Shader::propertyToID("_Scale");
    if (material && material->hasProperty(idScale)) {
      const float k = material->getFloat(idScale);
      if (k != 1.0f) {
        scaled_ = cache.vertices;
        std::vector<UiVertex>& out = scaled_;
        Vector3 lo = out.front().position, hi = lo;
        for (const UiVertex& v : out) {
          lo = Vector3::min(lo, v.position);
          hi = Vector3::max(hi, v.position);
        }
        const Vector3 centre = (lo + hi) * 0.5f;
        for (UiVertex& v : out) v.position = centre + (v.position - centre) * k;
        mn = Vector2(centre.x, centre.y) + (mn - Vector2(centre.x, centre.y)) * k;
        mx = Vector2(centre.x, centre.y) + (mx - Vector2(centre.x, centre.y)) * k;
        placed = &scaled_;
      }
    }
    append(b, e, *placed, vh.indices(), mn, mx, std::move(material), g->mainTexture());
  }
}

}  // namespace hm

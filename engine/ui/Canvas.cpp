#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reparenting.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace hm {

namespace {
unsigned g_epoch = 1;

std::vector<std::string>& layerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}

// Calls `fn` with each live canvas of `go` (what getComponents<Canvas> lists) until it returns
// true. The ancestor walks below run for every canvas several times a frame: no list is made.
template <class Fn>
bool anyCanvasOf(const GameObject* go, Fn&& fn) {
  for (const auto& c : go->components())
    if (auto* canvas = componentCast<Canvas>(c.get()); canvas && !c->isDestroyRequested() && fn(canvas)) return true;
  return false;
}
}  // namespace

void Canvas::setSortingLayers(const std::vector<std::string>& namesInOrder) {
  std::vector<std::string> names = namesInOrder;
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  layerNames() = std::move(names);
}

const std::vector<std::string>& Canvas::sortingLayers() { return layerNames(); }

int Canvas::sortingLayerValue(const std::string& name) {
  const auto& names = layerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
  const auto def = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(it - names.begin()) - static_cast<int>(def - names.begin());
}

int Canvas::sortingKey() const {
  // Orders stay well inside +-2^15, so the layer rank dominates.
  return sortingLayerValue(sortingLayerName) * 65536 + sortingOrder_;
}

// Either count moving changes the sum: a canvas appearing, going or changing mode, or any object
// moved under another parent (a graphic may then lie under another canvas).
unsigned Canvas::hierarchyEpoch() { return g_epoch + reparentCount(); }
void Canvas::bumpHierarchyEpoch() { ++g_epoch; }

Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      planeDistance(o.planeDistance),
      overrideSorting(o.overrideSorting),
      sortingLayerName(o.sortingLayerName),
      referencePixelsPerUnit(o.referencePixelsPerUnit),
      pixelPerfect(o.pixelPerfect),
      renderMode_(o.renderMode_),
      worldCamera_(o.worldCamera_),
      sortingOrder_(o.sortingOrder_),
      scaleFactor_(o.scaleFactor_) {}

void Canvas::awake() { RectTransform::require(gameObject()); }

void Canvas::onEnable() {
  bumpHierarchyEpoch();
  UiSystem::get().registerCanvas(this);
  registered_ = true;
  fitToScreen();
}

void Canvas::onDisable() {
  bumpHierarchyEpoch();
  if (registered_)
    if (auto* s = UiSystem::find()) s->unregisterCanvas(this);
  registered_ = false;
}

void Canvas::setRenderMode(RenderMode m) {
  if (m == renderMode_) return;
  renderMode_ = m;
  bumpHierarchyEpoch();
  fitToScreen();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::setWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  fitToScreen();
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    if (const Canvas* r = rootCanvas(); r && r != this) return r->scaleFactor();
  }
  return scaleFactor_;
}

void Canvas::setScaleFactor(float f) {
  if (!(f > 0) || !std::isfinite(f)) f = 1.0f;
  scaleFactor_ = f;
  fitToScreen();
}

bool Canvas::isRootCanvas() const {
  GameObject* go = gameObject();
  if (!go) return true;
  for (GameObject* p = go->parent(); p; p = p->parent())
    if (holdsCanvasOn(p)) return false;
  return true;
}

bool Canvas::holdsCanvasOn(const GameObject* go) {
  return anyCanvasOf(go, [](const Canvas* c) { return c->isActiveAndEnabled(); });
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  GameObject* go = gameObject();
  if (!go) return const_cast<Canvas*>(this);
  for (GameObject* p = go->parent(); p; p = p->parent())
    anyCanvasOf(p, [&root](const Canvas* c) {
      if (c->isActiveAndEnabled()) root = c;
      return false;
    });
  return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
  if (overrideSorting || isRootCanvas()) return this;
  GameObject* go = gameObject();
  for (GameObject* p = go ? go->parent() : nullptr; p; p = p->parent()) {
    const Canvas* found = nullptr;
    if (anyCanvasOf(p, [&found](const Canvas* c) {
          if (!c->isActiveAndEnabled() || !(c->overrideSorting || c->isRootCanvas())) return false;
          found = c;
          return true;
        }))
      return found;
  }
  return this;
}

RectTransform* Canvas::rectTransform() const {
  return gameObject() ? componentCast<RectTransform>(gameObject()->transform()) : nullptr;
}

Camera* Canvas::eventCamera() const { return rootCanvas()->eventCameraAsRoot(); }

Camera* Canvas::eventCameraAsRoot() const {
  switch (renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera_.get();
    case RenderMode::WorldSpace:
      return worldCamera_ ? worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::fitToScreen() {
  // World-space canvases (a marker over every enemy) are never fitted: they are turned away before
  // the walk up their ancestors that tells a root canvas.
  if (renderMode_ == RenderMode::WorldSpace) return;
  if (!gameObject() || !isActiveAndEnabled() || !isRootCanvas()) return;
  RectTransform* rt = RectTransform::require(gameObject());
  if (!rt) return;
  if (auto* scaler = gameObject()->getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    scaleFactor_ = scaler->computeScaleFactor(this);
  const float s = scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
  Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  Vector2 pixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  Vector2 center = pixels * 0.5f;
  if (cam) {
    const Rect pr = cam->pixelRect();
    pixels = pr.size();
    center = pr.center();
  }
  // Fitted every frame: the setters are skipped when they would find nothing to change.
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  if (!same(rt->anchorMin(), Vector2::zero()) || !same(rt->anchorMax(), Vector2::zero()))
    rt->setAnchors(Vector2::zero(), Vector2::zero());
  if (!same(rt->pivot(), Vector2(0.5f, 0.5f))) rt->setPivot(Vector2(0.5f, 0.5f));
  rt->setSizeDelta(Vector2(pixels.x / s, pixels.y / s));
  // Only what changed is written: every write invalidates the whole UI's cached matrices.
  auto place = [rt](Vector3 pos, Quaternion rot, Vector3 scale) {
    if (rt->rotation() != rot) rt->setRotation(rot);
    if (rt->localScale() != scale) rt->setLocalScale(scale);
    if (rt->position() != pos) rt->setPosition(pos);
  };
  if (!cam) {
    place(Vector3(center.x, center.y, 0), Quaternion::identity(), Vector3(s, s, 1));
    return;
  }
  // Stand in front of the camera so that one canvas unit covers `s` screen pixels.
  const float d = planeDistance > cam->nearClipPlane ? planeDistance : cam->nearClipPlane + 0.01f;
  const float h = pixels.y > 0 ? pixels.y : 1.0f;
  const float worldPerPixel = cam->orthographic ? 2.0f * cam->orthographicSize / h
                                                : 2.0f * d * std::tan(cam->fieldOfView * 0.5f * 3.14159265f / 180.0f) / h;
  const float k = s * worldPerPixel;
  // The view's centre line runs through the middle of the camera's pixel rect.
  place(cam->screenToWorldPoint(Vector3(center.x, center.y, d)), cam->transform()->rotation(), Vector3(k, k, k));
}

}  // namespace hm

/*
 * Keeps the state a drawn UI element shares with the UI pass: colour, tint, material, canvas and
 * local mesh. Setters only mark the geometry dirty, and mesh() rebuilds it on the next request
 * through onPopulateMesh(). Tint is separate from the mesh: crossFadeColor() sets it at once or
 * registers a fade with UiSystem, and stepFade() then advances it.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace hm {

// A running fade is not copied, so a copy made halfway keeps the tint of that moment. Mesh, depth
// and canvas cache start fresh.
Graphic::Graphic(const Graphic& o)
    : Behaviour(o),
      raycastTarget(o.raycastTarget),
      maskable(o.maskable),
      color_(o.color_),
      material_(o.material_),
      tint_(o.tint_) {}

Graphic::~Graphic() = default;

void Graphic::awake() { RectTransform::require(gameObject()); }

void Graphic::onEnable() {
  setAllDirty();
  canvasEpoch_ = 0;
}

void Graphic::onDisable() {
  setLayoutDirty();
  depth_ = -1;
}

void Graphic::setColor(Color c) {
  // Alpha is compared separately, so a change of alpha alone gets through whatever operator==
  // makes of it.
  if (c == color_ && c.a == color_.a) return;
  color_ = c;
  setVerticesDirty();
}

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto mat = Material::create("UI/Default");
    mat->setName("Default UI Material");
    return mat;
  }();
  return m;
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultGraphicMaterial(); }

void Graphic::setMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  setVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? RectTransform::require(gameObject()) : nullptr;
}

// The cached canvas holds while the hierarchy epoch is unchanged and the canvas still exists.
// Finding none is not cached, so such a graphic walks its ancestors on each call.
Canvas* Graphic::canvas() const {
  if (canvasEpoch_ == Canvas::hierarchyEpoch() && canvas_) return canvas_.get();
  canvasEpoch_ = Canvas::hierarchyEpoch();
  canvas_ = nullptr;
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    for (auto* c : g->getComponents<Canvas>())
      if (c->isActiveAndEnabled()) {
        canvas_ = c;
        return c;
      }
  }
  return nullptr;
}

void Graphic::setLayoutDirty() {
  if (gameObject()) LayoutRebuilder::markLayoutForRebuild(rectTransform());
}

// Starts from the current tint, so a new fade takes over smoothly from an unfinished one. Channels
// not selected keep their value. A zero, negative or NaN duration, or an inactive graphic, applies
// the target immediately.
void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  Color to = tint_;
  if (useRGB) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  if (!(duration > 0) || !isActiveAndEnabled()) {
    fade_.active = false;
    tint_ = to;
    return;
  }
  fade_ = Fade{tint_, to, duration, 0, ignoreTimeScale, true};
  UiSystem::get().addFade(this);
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  crossFadeColor(Color(0, 0, 0, alpha), duration, ignoreTimeScale, true, false);
}

// With a duration of 0.2, a step of 0.05 gives t = 0.25. The step that reaches t = 1 already
// returns false.
bool Graphic::stepFade(float scaledDt, float unscaledDt) {
  if (!fade_.active) return false;
  fade_.elapsed += fade_.unscaled ? unscaledDt : scaledDt;
  const float t = fade_.duration > 0 ? fade_.elapsed / fade_.duration : 1.0f;
  tint_ = Color::lerp(fade_.from, fade_.to, t);
  if (t >= 1) fade_.active = false;
  return fade_.active;
}

const VertexHelper& Graphic::mesh() {
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  if (meshDirty_ || !(r == meshRect_) || meshStale()) {
    // Cleared before populating, so a dirty mark set during onPopulateMesh() survives and causes
    // another rebuild on the next call.
    meshDirty_ = false;
    meshRect_ = r;
    ++meshVersion_;
    mesh_.clear();
    onPopulateMesh(mesh_);
  }
  return mesh_;
}

// Only color_ goes into the vertices; the tint is left out, which is why fading does not dirty the
// mesh.
void Graphic::onPopulateMesh(VertexHelper& vh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  vh.addRect(r.min(), r.max(), Color32(color_), Vector2(0, 0), Vector2(1, 1));
}

bool Graphic::isRaycastLocationValid(Vector2, const Camera*) const { return true; }

}  // namespace hm

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace hm {

namespace {
bool live(const Component* c) {
  auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}
}  // namespace

float LayoutUtility::getLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
  if (!rect || !rect->gameObject()) return 0;
  float value = defaultValue;
  int best = -1000000;
  for (auto& c : rect->gameObject()->components()) {
    if (!(uiKindsOf(c.get()) & kUiLayoutElement) || c->isDestroyRequested() || !live(c.get())) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    const float v = property(*e);
    if (v < 0) continue;
    const int p = e->layoutPriority();
    if (p > best) {
      best = p;
      value = v;
    } else if (p == best && v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::getMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? getLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : getLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::getPreferredSize(const RectTransform* rect, int axis) {
  const float pref = axis == 0 ? getLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                               : getLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(getMinSize(rect, axis), pref);
}

float LayoutUtility::getFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? getLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : getLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::ignoresLayout(const GameObject* go) {
  if (!go) return true;
  for (auto& c : go->components()) {
    if (!(uiKindsOf(c.get()) & kUiLayoutIgnorer)) continue;
    auto* ig = dynamic_cast<const ILayoutIgnorer*>(c.get());
    if (ig && !c->isDestroyRequested() && live(c.get()) && ig->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace hm

#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace hm {

namespace {
int g_rebuilds = 0;

bool live(const Component* c) {
  auto* b = componentCast<Behaviour>(const_cast<Component*>(c));
  return !c->isDestroyRequested() && (!b || b->isActiveAndEnabled());
}

template <class I>
std::vector<I*> liveOf(const GameObject* go, unsigned kind) {
  std::vector<I*> out;
  for (auto& c : go->components())
    if ((uiKindsOf(c.get()) & kind) && live(c.get()))
      if (auto* i = dynamic_cast<I*>(c.get())) out.push_back(i);
  return out;
}

}  // namespace

LayoutRebuilder::Kinds LayoutRebuilder::kindsOf(const GameObject* go) {
  Kinds k;
  if (!(uiKindsOfObject(go) & (kUiLayoutController | kUiLayoutGroup))) return k;
  for (auto& c : go->components()) {
    const unsigned kinds = uiKindsOf(c.get());
    if (!(kinds & (kUiLayoutController | kUiLayoutGroup)) || !live(c.get())) continue;
    k.controller = k.controller || (kinds & kUiLayoutController);
    k.group = k.group || (kinds & kUiLayoutGroup);
  }
  return k;
}

void LayoutRebuilder::markLayoutForRebuild(RectTransform*) {}

int LayoutRebuilder::rebuildCount() { return g_rebuilds; }

RectTransform* LayoutRebuilder::layoutRootOf(RectTransform* rect) {
  RectTransform* root = rect;
  while (root) {
    RectTransform* p = root->parentRectTransform();
    if (!p || !p->gameObject() || !kindsOf(p->gameObject()).group) break;
    root = p;
  }
  return root;
}

bool LayoutRebuilder::isLayoutRoot(const GameObject* go) {
  if (!go || !go->activeInHierarchy() || !kindsOf(go).controller) return false;
  const GameObject* p = go->parent();
  return !p || !kindsOf(p).group;
}

void LayoutRebuilder::calculate(RectTransform* rect, int axis) {
  GameObject* go = rect->gameObject();
  if (!go || !go->activeInHierarchy()) return;
  auto elements = liveOf<ILayoutElement>(go, kUiLayoutElement);
  if (elements.empty() && !kindsOf(go).group) return;
  // Children first: a parent's sizes come from its children's.
  for (size_t i = 0; i < go->children().size(); ++i)
    if (auto* rt = componentCast<RectTransform>(go->children()[i]->transform())) calculate(rt, axis);
  for (auto* e : elements) {
    if (axis == 0)
      e->calculateLayoutInputHorizontal();
    else
      e->calculateLayoutInputVertical();
  }
}

void LayoutRebuilder::control(RectTransform* rect, int axis) {
  GameObject* go = rect->gameObject();
  if (!go || !go->activeInHierarchy()) return;
  auto controllers = liveOf<ILayoutController>(go, kUiLayoutController);
  if (controllers.empty()) return;
  // Parents before children, and on one object what sizes itself before what places children.
  for (auto* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) axis == 0 ? c->setLayoutHorizontal() : c->setLayoutVertical();
  for (auto* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) axis == 0 ? c->setLayoutHorizontal() : c->setLayoutVertical();
  for (size_t i = 0; i < go->children().size(); ++i)
    if (auto* rt = componentCast<RectTransform>(go->children()[i]->transform())) control(rt, axis);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  ++g_rebuilds;
  calculate(rect, 0);
  control(rect, 0);
  calculate(rect, 1);
  control(rect, 1);
}

}  // namespace hm

/*
 * Combines the canvas groups on an object and its ancestors into one alpha and two yes/no answers.
 * The queries share eachGroup for the walk and differ in what they gather and whether they stop
 * early.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace hm {

void CanvasGroup::setAlpha(float a) {
  // NaN would slip through both comparisons of the clamp below, so it is replaced first.
  if (!std::isfinite(a)) a = 1.0f;
  alpha_ = a < 0 ? 0.0f : (a > 1 ? 1.0f : a);
}

namespace {
// Walks the groups from `go` up until one that ignores its parents; fn returns false to stop.
template <class F>
void eachGroup(const GameObject* go, F&& fn) {
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (auto* cg : g->getComponents<CanvasGroup>()) {
      if (!cg->isActiveAndEnabled()) continue;
      if (!fn(*cg)) return;
      // Ends the walk only after this object's remaining groups have been visited too.
      stop |= cg->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject* go) {
  float a = 1.0f;
  eachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::allowsInteraction(const GameObject* go) {
  bool ok = true;
  eachGroup(go, [&](const CanvasGroup& g) {
    ok = ok && g.interactable;
    return ok;
  });
  return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject* go) {
  bool ok = true;
  eachGroup(go, [&](const CanvasGroup& g) {
    ok = ok && g.blocksRaycasts;
    return ok;
  });
  return ok;
}

}  // namespace hm

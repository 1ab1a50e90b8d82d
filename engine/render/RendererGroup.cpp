/*
 * Culls a group of renderers with one box test, keeping the answer until the pass number changes,
 * and has the renderers below look up their group again on enable.
 */
#include "engine/render/RendererGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace hm {

void RendererGroup::onEnable() {
  for (Renderer* r : gameObject()->getComponentsInChildren<Renderer>(true)) r->findGroup();
}

bool RendererGroup::outside(unsigned pass, const Frustum& frustum) const {
  if (pass_ != pass) {
    pass_ = pass;
    outside_ = !frustum.intersects(transformBounds(localBounds, transform()->localToWorldMatrix()));
  }
  return outside_;
}

}  // namespace hm

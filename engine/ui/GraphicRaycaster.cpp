/*
 * Connects a canvas to pointer input: while enabled it is registered with the UiSystem, and each
 * raycast turns a screen position into a list of hit graphics. A raycast collects the draw batches
 * of the root canvas, keeps the elements assigned to this raycaster, and puts each through a chain
 * of tests that ends with the graphic's own. What survives is appended to the caller's list with
 * the depth, order and distance values needed for sorting.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace hm {

void GraphicRaycaster::onEnable() { UiSystem::get().registerRaycaster(this); }

void GraphicRaycaster::onDisable() {
  // find() may give null, so disabling with no UiSystem around does nothing.
  if (auto* s = UiSystem::find()) s->unregisterRaycaster(this);
}

Canvas* GraphicRaycaster::canvas() const { return getComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  UiSystem* ui = UiSystem::find();
  if (!c || !ui || !c->isActiveAndEnabled()) return;
  std::vector<UiBatch> batches;
  // Collection starts at the root canvas, so the batches can hold elements that belong to other
  // raycasters; the e.raycaster test below drops those.
  ui->collect(c->rootCanvas(), batches);
  const Vector2 sp = eventData.position;
  for (const UiBatch& b : batches) {
    Camera* cam = b.mode == RenderMode::ScreenSpaceOverlay ? nullptr : b.camera;
    if (b.mode != RenderMode::ScreenSpaceOverlay && !cam) continue;  // nothing projects it to the screen
    for (const UiElement& e : b.elements) {
      if (e.raycaster != this || !e.blocksRaycasts) continue;
      Graphic* g = e.graphic;
      if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
      RectTransform* rt = g->rectTransform();
      if (!rt) continue;
      // The clip rect is compared with the raw pointer position, before any projection.
      if (e.clip && !e.clipRect.contains(sp)) continue;
      Vector3 world;
      if (!RectTransformUtility::screenPointToWorldPointInRectangle(rt, sp, cam, world)) continue;
      const Vector3 local3 = rt->inverseTransformPoint(world);
      const Rect r = rt->rect();
      // Edges count as inside on all four sides.
      if (local3.x < r.xMin() || local3.x > r.xMax() || local3.y < r.yMin() || local3.y > r.yMax()) continue;
      if (ignoreReversedGraphics) {
        const Vector3 facing = cam ? cam->transform()->forward() : Vector3::forward();
        // A graphic seen exactly edge-on gives a dot product of 0 and is rejected along with those
        // facing away.
        if (Vector3::dot(facing, rt->forward()) <= 0) continue;
      }
      // Runs last because it can be costly: Image may read a texture pixel here.
      if (!g->isRaycastLocationValid(sp, cam)) continue;
      RaycastResult hit;
      hit.gameObject = g->gameObject();
      hit.module = this;
      hit.eventCamera = cam;
      hit.distance = cam ? Vector3::distance(cam->transform()->position(), world) : 0.0f;
      hit.depth = e.depth;
      hit.sortingOrder = b.sortingOrder;
      hit.renderRank = b.rank;
      hit.screenPosition = sp;
      hit.worldPosition = world;
      results.push_back(hit);
    }
  }
}

}  // namespace hm

#include "engine/ui/UiComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace hm {

unsigned uiKindsOf(const Component* c) {
  if (!c) return 0;
  // Main thread only, like the rest of the UI.
  static std::unordered_map<const std::type_info*, unsigned> cache;
  const std::type_info* type = &typeid(*c);
  auto it = cache.find(type);
  if (it != cache.end()) return it->second;
  unsigned k = 0;
  if (dynamic_cast<const Canvas*>(c)) k |= kUiCanvas;
  if (dynamic_cast<const CanvasGroup*>(c)) k |= kUiCanvasGroup;
  if (dynamic_cast<const Mask*>(c)) k |= kUiMask;
  if (dynamic_cast<const RectMask2D*>(c)) k |= kUiRectMask;
  if (dynamic_cast<const Graphic*>(c)) k |= kUiGraphic;
  if (dynamic_cast<const GraphicRaycaster*>(c)) k |= kUiRaycaster;
  if (dynamic_cast<const ILayoutElement*>(c)) k |= kUiLayoutElement;
  if (dynamic_cast<const ILayoutController*>(c)) k |= kUiLayoutController;
  if (dynamic_cast<const ILayoutGroup*>(c)) k |= kUiLayoutGroup;
  if (dynamic_cast<const ILayoutSelfController*>(c)) k |= kUiLayoutSelfController;
  if (dynamic_cast<const ILayoutIgnorer*>(c)) k |= kUiLayoutIgnorer;
  if (dynamic_cast<const ParticleSystem*>(c)) k |= kUiParticles;
  cache.emplace(type, k);
  return k;
}

}  // namespace hm

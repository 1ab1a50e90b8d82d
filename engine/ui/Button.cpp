/*
 * Clicks from the pointer and from code both end in click(), so the active and interactable checks
 * live there.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace hm {

void Button::onPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  click();
}

void Button::click() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

}  // namespace hm

#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hm {

// A clickable control. onClick runs when a press is released over it while it is interactable,
// or when code calls click().
class Button : public Selectable, public IPointerClickHandler {
  HM_COMPONENT(Button)

 public:
  using ButtonClickedEvent = UiEvent<>;
  ButtonClickedEvent onClick;

  // Subclasses may take the click themselves.
  void onPointerClick(PointerEventData& eventData) override;
  // A click raised from code (the back key pressing a claim button): like a real click, nothing
  // happens while the button is inactive or not interactable.
  void click();
};

}  // namespace hm

/*
 * Keeps the interaction state of a control and paints it on a target graphic. Pointer and
 * selection events set flags, then evaluateAndTransition() derives one state from them and hands
 * it to doStateTransition(), which tints the graphic or swaps its sprite. refreshState() picks up
 * changes that come without an event, by comparing the present state with the last one shown. A
 * control is registered with the UiSystem from onEnable() to onDisable().
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace hm {

// The pointer, selection and registration flags keep their defaults: the copy is not registered
// yet, and no pointer has entered or pressed it.
Selectable::Selectable(const Selectable& o)
    : Behaviour(o),
      transition(o.transition),
      colors(o.colors),
      spriteState(o.spriteState),
      targetGraphic_(o.targetGraphic_),
      interactable_(o.interactable_) {}

void Selectable::awake() {
  if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::onEnable() {
  UiSystem::get().registerSelectable(this);
  registered_ = true;
  groupAllows_ = CanvasGroup::allowsInteraction(gameObject());
  evaluateAndTransition(true);
}

void Selectable::onDisable() {
  if (registered_)
    if (auto* s = UiSystem::find()) s->unregisterSelectable(this);
  registered_ = false;
  // With the flags cleared, a later onEnable() cannot revive an old hover or press. The Normal
  // look is then set directly, since evaluateAndTransition() does nothing on an inactive control
  // and would choose Disabled for one that is not interactable.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  // Back to the plain look at once, so a pooled control comes back clean.
  doStateTransition(SelectionState::Normal, true);
}

void Selectable::setInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  if (!v) {
    pointerDown_ = false;
    // A control that is switched off gives up the selection, but not from inside a selection
    // change that is still running.
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting())
      es->setSelectedGameObject(nullptr);
  }
  evaluateAndTransition();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(gameObject()); }

void Selectable::setTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  evaluateAndTransition(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The order of the tests is the priority: a control that is both selected and held down is
// Pressed, and goes back to Selected on release.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::evaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  const SelectionState s = currentSelectionState();
  shown_ = s;
  doStateTransition(s, instant);
}

void Selectable::refreshState() {
  const bool allows = CanvasGroup::allowsInteraction(gameObject());
  // Runs every frame, so an unchanged control must leave here, or its fade would be started again
  // each time.
  if (allows == groupAllows_ && currentSelectionState() == shown_) return;
  groupAllows_ = allows;
  evaluateAndTransition();
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  switch (transition) {
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
      }
      g->crossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (!img) break;
      std::shared_ptr<Sprite> s;
      // Normal leaves s empty, so the override becomes null, as it does for a state that has no
      // sprite.
      switch (state) {
        case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: s = spriteState.pressedSprite; break;
        case SelectionState::Selected: s = spriteState.selectedSprite; break;
        case SelectionState::Disabled: s = spriteState.disabledSprite; break;
        case SelectionState::Normal: break;
      }
      img->setOverrideSprite(s);
      break;
    }
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

void Selectable::select() {
  auto* es = EventSystem::current();
  if (!es || es->alreadySelecting()) return;
  es->setSelectedGameObject(gameObject());
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  evaluateAndTransition();
}

void Selectable::onPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (isInteractable()) {
    if (auto* es = eventData.eventSystem; es && !es->alreadySelecting()) es->setSelectedGameObject(gameObject(), eventData);
  }
  // Recorded even when the control is not interactable. The press does not show then, because
  // currentSelectionState() tests for Disabled first.
  pointerDown_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  evaluateAndTransition();
}

void Selectable::onSelect(BaseEventData&) {
  hasSelection_ = true;
  evaluateAndTransition();
}

void Selectable::onDeselect(BaseEventData&) {
  hasSelection_ = false;
  evaluateAndTransition();
}

}  // namespace hm

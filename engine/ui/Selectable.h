#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace hm {
class Sprite;
class Graphic;
class Image;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
  Color pressedColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
  Color selectedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
  Color disabledColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

// Base of the controls: an interactable flag (also off while a canvas group above forbids
// interaction) and the state a pointer puts it in (normal, highlighted, pressed, selected,
// disabled), shown by tinting or swapping the sprite of its target graphic.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Selectable() = default;
  Selectable(const Selectable& o);

  bool usesFrameUpdates() const override { return false; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  bool interactable() const { return interactable_; }
  void setInteractable(bool v);
  // Interactable, and no canvas group above forbids interaction.
  bool isInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void setTargetGraphic(Graphic* g);
  Image* image() const;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  void select();

  void onPointerEnter(PointerEventData& eventData) override;
  void onPointerExit(PointerEventData& eventData) override;
  void onPointerDown(PointerEventData& eventData) override;
  void onPointerUp(PointerEventData& eventData) override;
  void onSelect(BaseEventData& eventData) override;
  void onDeselect(BaseEventData& eventData) override;

  // The UI pass calls it every frame: a canvas group may have changed what is allowed.
  void refreshState();

 protected:
  virtual void doStateTransition(SelectionState state, bool instant);
  void evaluateAndTransition(bool instant = false);

 private:
  Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool registered_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool groupAllows_ = true;
};

}  // namespace hm

#pragma once
#include "engine/core/Behaviour.h"

namespace hm {
class GameObject;

// Fades, blocks or disables a whole branch of UI at once. Groups multiply down the hierarchy until
// one that ignores its parents.
class CanvasGroup : public Behaviour {
  HM_COMPONENT(CanvasGroup)

 public:
  bool usesFrameUpdates() const override { return false; }

  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void setAlpha(float a);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on `go` and its ancestors allow (enabled groups only).
  static float effectiveAlpha(const GameObject* go);
  static bool allowsInteraction(const GameObject* go);
  static bool allowsRaycasts(const GameObject* go);

 private:
  float alpha_ = 1.0f;
};

}  // namespace hm

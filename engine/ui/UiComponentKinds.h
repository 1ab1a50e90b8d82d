#pragma once

namespace hm {
class Component;
class GameObject;

// What a component is to the UI passes, worked out once per component type: the passes look at
// every component of every UI object each frame, and a dynamic_cast per question was their main cost.
enum UiKind : unsigned {
  kUiCanvas = 1u << 0,
  kUiCanvasGroup = 1u << 1,
  kUiMask = 1u << 2,
  kUiRectMask = 1u << 3,
  kUiGraphic = 1u << 4,
  kUiRaycaster = 1u << 5,
  kUiLayoutElement = 1u << 6,
  kUiLayoutController = 1u << 7,
  kUiLayoutGroup = 1u << 8,
  kUiLayoutSelfController = 1u << 9,
  kUiLayoutIgnorer = 1u << 10,
  kUiParticles = 1u << 11,
};

unsigned uiKindsOf(const Component* c);
// Every kind any component of the object has (destroyed ones not yet swept included), kept on the
// object until its components change: a pass that wants none of them skips the object's
// components without touching them.
unsigned uiKindsOfObject(const GameObject* go);

}  // namespace hm

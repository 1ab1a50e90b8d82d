#pragma once
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace hm::test {

// A 1280x720 screen with an overlay canvas (scale 1: canvas units are pixels, its centre at
// (640, 360)), its raycaster and an event system.
class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::resetForTests();
    Screen::setSize(1280, 720);
    canvasObject = GameObject::create("Canvas");
    canvas = canvasObject->addComponent<Canvas>();
    raycaster = canvasObject->addComponent<GraphicRaycaster>();
    eventSystem = GameObject::create("EventSystem")->addComponent<EventSystem>();
  }

  // A rect with point anchors at the parent's centre.
  RectTransform* rect(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent ? parent : canvasObject->transform());
    r->setSizeDelta(size);
    r->setAnchoredPosition(anchoredPosition);
    return r;
  }
  Image* image(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
    RectTransform* r = rect(name, parent, anchoredPosition, size);
    return r->gameObject()->addComponent<Image>();
  }
  // Screen point of a canvas-space offset from the screen centre.
  static Vector2 screen(Vector2 fromCenter) { return Vector2(640, 360) + fromCenter; }
  void click(Vector2 p, int pointer = -1) {
    eventSystem->processPointer(pointer, p, true);
    eventSystem->processPointer(pointer, p, false);
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  EventSystem* eventSystem = nullptr;
};

}  // namespace hm::test

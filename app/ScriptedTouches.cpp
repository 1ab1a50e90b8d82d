/*
 * Turns the text of scripted taps and presses into touches, and later plays them back against the
 * running scene. Parsing happens once at start-up and looks nothing up. A press keeps only its
 * object name until its time comes, so it can target objects created long after launch. The frame
 * loop then calls deliverDueTouches after each engine step, and both kinds of touch end in tapAt
 * as an engine screen point.
 */
#include "app/ScriptedTouches.h"

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hm::app {

namespace {

// A finger id of its own, so a scripted tap never takes over a finger the game tracks.
constexpr int kScriptedFinger = 7;

bool parseTime(const std::string& text, size_t at, float& out, std::string& error) {
  if (at == std::string::npos) {
    out = 0;
    return true;
  }
  auto t = Format::parseFloat(text.substr(at + 1));
  if (!t || *t < 0) {
    error = "the time after '@' is not a number of seconds";
    return false;
  }
  out = static_cast<float>(*t);
  return true;
}

// Only the first path segment is searched for globally; the rest is resolved below that root.
// "Popup/Window/OkButton" finds "Popup", then "Window/OkButton" under it. A child that exists but
// is hidden by an inactive parent counts as not found.
GameObject* findObject(const std::string& path) {
  const size_t slash = path.find('/');
  GameObject* root = GameObject::find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  Transform* t = root->transform()->find(path.substr(slash + 1));
  return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

// The engine's screen point (origin bottom left) of the object's centre: a UI rect's middle, or a
// world object seen through the main camera.
bool screenPointOf(GameObject* go, Vector2& out) {
  if (auto* rect = dynamic_cast<RectTransform*>(go->transform())) {
    const Canvas* canvas = go->getComponentInParent<Canvas>();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // An overlay canvas is converted with a null camera; other render modes use the root canvas's
    // event camera.
    const Camera* camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay ? root->eventCamera() : nullptr;
    const Rect r = RectTransformUtility::screenRect(rect, camera);
    out = Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return true;
  }
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const Vector3 p = camera->worldToScreenPoint(go->transform()->position());
  if (p.z <= 0) return false;  // behind the camera
  out = Vector2(p.x, p.y);
  return true;
}

void tapAt(Vector2 enginePoint) {
  if (Input::touchSupported())
    ScriptedInput::tap(enginePoint, kScriptedFinger);
  else
    ScriptedInput::click(enginePoint);
}

}  // namespace

bool parseTap(const std::string& text, ScriptedTouch& out, std::string& error) {
  // Without an '@' this is npos, and substr(0, npos) then keeps the whole text as the point.
  const size_t at = text.rfind('@');
  const std::string point = text.substr(0, at);
  const size_t comma = point.find(',');
  if (comma == std::string::npos) {
    error = "expected X,Y@T";
    return false;
  }
  auto x = Format::parseFloat(point.substr(0, comma));
  auto y = Format::parseFloat(point.substr(comma + 1));
  if (!x || !y) {
    error = "the point is not two numbers of pixels";
    return false;
  }
  out = ScriptedTouch{};
  out.hasPoint = true;
  out.point = Vector2(static_cast<float>(*x), static_cast<float>(*y));
  return parseTime(text, at, out.atSeconds, error);
}

bool parsePress(const std::string& text, ScriptedTouch& out, std::string& error) {
  const size_t at = text.rfind('@');
  // Reset first, so a reused `out` carries no point over from an earlier tap; hasPoint stays
  // false, which is what marks a press.
  out = ScriptedTouch{};
  out.object = text.substr(0, at);
  if (out.object.empty()) {
    error = "no object name";
    return false;
  }
  return parseTime(text, at, out.atSeconds, error);
}

void deliverDueTouches(std::vector<ScriptedTouch>& pending) {
  // Entries need not be sorted by time: the whole list is scanned, and those due in the same frame
  // go out in list order.
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->atSeconds > Time::time()) {
      ++it;
      continue;
    }
    if (it->hasPoint) {
      // The tap's y counts down from the top, the engine's up from the bottom: on a screen 1080
      // high, y 200 becomes 880.
      tapAt(Vector2(it->point.x, static_cast<float>(Screen::height()) - it->point.y));
    } else {
      GameObject* go = findObject(it->object);
      Vector2 p;
      if (!go)
        Debug::logError("--press: no active object named \"" + it->object + "\" at " +
                        Format::format("{0:0.00}", Time::time()) + " s");
      else if (!screenPointOf(go, p))
        Debug::logError("--press: \"" + it->object + "\" is not on screen");
      else
        tapAt(p);
    }
    // Erased whatever the outcome, so a failed press logs one error instead of one per frame.
    it = pending.erase(it);
  }
}

}  // namespace hm::app

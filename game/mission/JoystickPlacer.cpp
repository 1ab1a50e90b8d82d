/*
 * Each update copies the current touches, or the mouse on a device without touch, into _touches,
 * then serves the finger that holds the stick, and only if none holds it looks for a new press in
 * the placement zone. _touchId links these steps: -1 means free, any other value is the finger
 * whose moves go to the JoystickHandler. Input stops at the pause check, and presses and drags are
 * also dropped while the mission does not run, but a release always goes through.
 */
#include "game/mission/JoystickPlacer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/presentation/PauseScreenHandler.h"

namespace hm::game {

namespace {

constexpr float kClampUpperBound = 9999.0f;

// A whole number above 0 (leading and trailing blanks allowed).
bool wholeNumberAboveZero(const std::string& text) {
    std::string t = Strings::trim(text);
    int value = 0;
    // from_chars stops at the first character that is not part of the number, so the end check
    // rejects "1x". "2" gives true; "0", "-1" and an empty text give false.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size() && !t.empty() && value > 0;
}

bool isPaused() {
    LevelController* level = LevelController::Instance();
    // A scene without a coordinator or a pause screen counts as not paused.
    return level && level->pauseScreen && level->pauseScreen->isPaused();
}

} // namespace

bool JoystickPlacer::gameRunning() {
    LevelController* level = LevelController::Instance();
    return !level || level->gameRunning;
}

void JoystickPlacer::registerConsoleCommand() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "joy",
        [](const std::string& argument) {
            bool on = wholeNumberAboveZero(argument);
            // The search includes inactive placers, and findJoystick runs first because such a
            // placer may not have had its start() yet.
            for (JoystickPlacer* placer : findObjectsOfType<JoystickPlacer>(true)) {
                placer->findJoystick();
                if (!placer->_joystick) continue;
                for (Image* image : placer->_joystick->getComponentsInChildren<Image>(true)) image->setEnabled(on);
            }
        },
        "Hides or Shows the D-pad");
}

void JoystickPlacer::awake() { registerConsoleCommand(); }

void JoystickPlacer::findJoystick() {
    if (!_joystick) {
        // The stick is normally this area's child; the scene-wide lookup finds it elsewhere.
        Transform* t = transform();
        for (int i = 0; i < t->childCount() && !_joystick; ++i)
            if (t->getChild(i)->gameObject()->name() == "Joystick") _joystick = t->getChild(i)->gameObject();
        if (!_joystick) _joystick = GameObject::find("Joystick");
    }
    // Kept apart from the lookup above so that a stick assigned by hand also gets its handler.
    if (_joystick && !_joystickHandler) _joystickHandler = _joystick->getComponent<JoystickHandler>();
}

void JoystickPlacer::start() {
    if (!uiCamera)
        if (LevelController* level = LevelController::Instance()) uiCamera = level->uiCamera;
    findJoystick();
    if (!_joystickHandler) Debug::logError("JoystickPlacer: no \"Joystick\" object with a JoystickHandler");
}

Camera* JoystickPlacer::eventCamera() const {
    if (auto* own = getComponentInParent<Canvas>()) {
        Canvas* root = own->rootCanvas();
        if (root && root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
        if (!uiCamera && root) return root->eventCamera();
    }
    return uiCamera.get();
}

// The one way this class lets go by itself: the handler zeroes the direction and the finger is
// forgotten together. Clearing only the id would leave the hero running.
void JoystickPlacer::release(Vector2 at) {
    OnPointerUp(at);
    _touchId = -1;
}

void JoystickPlacer::update() {
    // Nothing is tracked during a pause. A finger lifted meanwhile is missing from the first
    // update afterwards, which then releases the stick.
    if (isPaused()) return;
    for (TouchInfo& t : _touches) t.updated = false;

    int n = 0;
    // Touches beyond the size of _touches are ignored. Entries from n on may be left from earlier
    // frames, so the loops below stop at n.
    const int count = std::min(Input::touchCount(), kTrackedTouches);
    for (int i = 0; i < count; ++i) {
        Touch touch = Input::getTouch(i);
        _touches[static_cast<size_t>(n++)] = TouchInfo(Vector3(touch.position.x, touch.position.y, 0), touch.fingerId,
                                                       touch.phase);
        if (_touchId != -1 && touch.fingerId == _touchId && touch.phase == TouchPhase::Ended) {
            release(_lastTouchPosition);
        }
    }

    // The mouse stands in as finger 0. The order of the three checks matters: a button that goes
    // down also counts as held, so Began must overwrite Moved, and Ended comes last to win over
    // both.
    if (n == 0 && !Input::touchSupported()) {
        Vector3 m = Input::mousePosition();
        if (Input::getMouseButton(0)) {
            _touches[0] = TouchInfo(Vector3(m.x, m.y, 0), 0, TouchPhase::Moved);
            n = 1;
        }
        if (Input::getMouseButtonDown(0)) {
            _touches[0] = TouchInfo(Vector3(m.x, m.y, 0), 0, TouchPhase::Began);
            n = 1;
        }
        if (Input::getMouseButtonUp(0)) {
            _touches[0] = TouchInfo(Vector3(m.x, m.y, 0), 0, TouchPhase::Ended);
            n = 1;
        }
    }

    if (_touchId != -1) {
        if (n == 0) {
            release(_lastTouchPosition);
        } else {
            const TouchInfo* mine = nullptr;
            for (int i = 0; i < n && !mine; ++i)
                if (_touches[static_cast<size_t>(i)].id == _touchId) mine = &_touches[static_cast<size_t>(i)];
            // The finger vanished without an Ended phase being seen, so the last known position
            // stands in for the release point.
            if (!mine) {
                release(_lastTouchPosition);
            } else {
                _touchInfo = *mine;
                _lastTouchPosition = Vector2(mine->position.x, mine->position.y);
                if (mine->phase == TouchPhase::Ended || mine->phase == TouchPhase::Canceled) {
                    // A cancelled touch (the system took the finger) lets the stick go just as an
                    // ended one does; otherwise the hero would keep running.
                    release(_lastTouchPosition);
                } else if (mine->phase == TouchPhase::Moved) {
                    OnDrag(_lastTouchPosition);
                }
            }
        }
        // A finger that still holds the stick blocks new presses. After a release the code goes
        // on, so another finger that begins in this same frame can take the stick at once.
        if (_touchId != -1) return;
    }

    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // On a 1000 by 800 screen a press must start at x below 450, or below 280 with the adjustment,
    // and y below 640. Only the start is tested; the finger may then leave the zone.
    const float xLimit = width * (safeAreaNeedsAdjustment ? kAdjustedPlacementWidthFraction : kPlacementWidthFraction);
    const float yLimit = height * kPlacementHeightFraction;
    for (int i = 0; i < n; ++i) {
        const TouchInfo& t = _touches[static_cast<size_t>(i)];
        // Requiring Began keeps a finger that slides into the zone from taking the stick.
        if (t.phase != TouchPhase::Began || t.position.x >= xLimit || t.position.y >= yLimit) continue;
        if (startsOverOtherUi(Vector2(t.position.x, t.position.y))) continue;
        _touchId = t.id;
        _touchInfo = t;
        _lastTouchPosition = Vector2(t.position.x, t.position.y);
        OnPointerDown(_lastTouchPosition);
    }
}

bool JoystickPlacer::startsOverOtherUi(Vector2 screenPoint) const {
    EventSystem* es = EventSystem::current();
    if (!es) return false;
    PointerEventData data(es);
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    es->raycastAll(data, results);
    // Only the front result counts, as it is the control that would receive the press.
    if (results.empty() || !results.front().gameObject) return false;
    // The stick's own images take raycasts too: a press on the resting stick still grabs it.
    return !results.front().gameObject->transform()->isChildOf(transform());
}

// Acts when focus comes back, not when it goes, since the end of a touch may have been missed in
// between. The direction is checked as well, in case it is still set with no finger tracked.
void JoystickPlacer::onApplicationFocus(bool focused) {
    if (!focused) return;
    bool stickInUse = _touchId != -1 || (_joystickHandler && _joystickHandler->stickDirection.sqrMagnitude() > 0);
    if (stickInUse) release(_lastTouchPosition);
}

void JoystickPlacer::OnPointerDown(Vector2 screenPoint) {
    if (!gameRunning()) return;
    findJoystick();
    if (!_joystickHandler) return;
    auto* area = dynamic_cast<RectTransform*>(transform());
    auto* stick = dynamic_cast<RectTransform*>(_joystick->transform());
    Vector2 local;
    if (area && stick &&
        RectTransformUtility::screenPointToLocalPointInRectangle(area, screenPoint, eventCamera(), local)) {
        // The z value is kept, so the jump changes only the place within the area.
        stick->setLocalPosition(Vector3(local.x, local.y, stick->localPosition().z));
        // Keep the whole stick on screen from the left and bottom edges.
        Vector2 half = stick->rect().size() * 0.5f;
        Vector2 p = stick->anchoredPosition();
        // A 200-unit-wide stick pressed at x 30 is moved to 100. The upper bound is so large that
        // it hardly limits the right and top.
        p.x = Mathf::clamp(p.x, half.x, kClampUpperBound);
        p.y = Mathf::clamp(p.y, half.y, kClampUpperBound);
        stick->setAnchoredPosition(p);
    }
    // This comes after the move because the handler measures deflection from the stick's new
    // place. Where the clamp shifted the stick, the finger is off centre and may steer right away.
    _joystickHandler->OnPointerDown(screenPoint);
}

void JoystickPlacer::OnDrag(Vector2 screenPoint) {
    if (!gameRunning()) return;
    if (_joystickHandler) _joystickHandler->OnDrag(screenPoint);
}

void JoystickPlacer::OnPointerUp(Vector2 screenPoint) {
    // There is no check for a running mission here: a stick held when the mission stops must still
    // be able to return to rest.
    if (_joystickHandler) _joystickHandler->OnPointerUp(screenPoint);
}

} // namespace hm::game

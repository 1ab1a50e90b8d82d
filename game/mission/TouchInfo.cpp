#include "game/mission/TouchInfo.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace hm::game {

namespace {

constexpr float kDiagonal = 0.70710678f;

// Remembers, per finger, whether its touch began over the UI. It looks at every touch right after
// the input phase, so the answer does not depend on whether the event system or the asking
// component updates first in the frame.
class UiTouchMemory : public EngineService {
public:
    UiTouchMemory() {
        _hook = Engine::instance().addPhaseHook(FramePhase::Input, [this] { track(); }, 10);
    }
    ~UiTouchMemory() override {
        if (Engine* e = Engine::tryInstance()) e->removePhaseHook(_hook);
    }

    bool finger(int fingerId) {
        auto it = _fingers.find(fingerId);
        if (it != _fingers.end()) return it->second.overUi;
        // First seen inside this frame (the memory was just made): decide from where it is now.
        for (const Touch& t : Input::touches())
            if (t.fingerId == fingerId) {
                bool over = TouchInfo::isScreenPointOverUi(t.position);
                _fingers[fingerId] = {over, t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled};
                return over;
            }
        return false;
    }

    bool mouse() {
        if (_mouseKnown) return _mouseOverUi;
        if (Input::getMouseButton(0) || Input::getMouseButtonUp(0)) {
            _mouseKnown = true;
            _mouseOverUi = mouseNow();
            _mouseEnds = !Input::getMouseButton(0);
            return _mouseOverUi;
        }
        return mouseNow();
    }

private:
    struct Finger {
        bool overUi = false;
        // Its touch ended this frame: forgotten at the next input phase.
        bool ends = false;
    };

    static bool mouseNow() {
        Vector3 p = Input::mousePosition();
        return TouchInfo::isScreenPointOverUi({p.x, p.y});
    }

    void track() {
        for (auto it = _fingers.begin(); it != _fingers.end();) it = it->second.ends ? _fingers.erase(it) : ++it;
        for (const Touch& t : Input::touches()) {
            bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            auto it = _fingers.find(t.fingerId);
            if (t.phase == TouchPhase::Began || it == _fingers.end()) {
                _fingers[t.fingerId] = {TouchInfo::isScreenPointOverUi(t.position), ends};
            } else {
                it->second.ends = ends;
            }
        }
        // Fingers that vanished without an end (a lost window) are forgotten too.
        std::vector<int> gone;
        for (auto& [id, f] : _fingers) {
            bool present = false;
            for (const Touch& t : Input::touches()) present = present || t.fingerId == id;
            if (!present) gone.push_back(id);
        }
        for (int id : gone) _fingers.erase(id);

        if (_mouseEnds) _mouseKnown = _mouseEnds = false;
        if (Input::getMouseButtonDown(0)) {
            _mouseKnown = true;
            _mouseOverUi = mouseNow();
        }
        if (_mouseKnown && !Input::getMouseButton(0)) _mouseEnds = true;
    }

    int _hook = -1;
    std::unordered_map<int, Finger> _fingers;
    bool _mouseKnown = false;
    bool _mouseOverUi = false;
    bool _mouseEnds = false;
};

UiTouchMemory* memory() {
    Engine* e = Engine::tryInstance();
    return e ? &e->service<UiTouchMemory>() : nullptr;
}

} // namespace

Vector3 TouchInfo::stickToWorld(Vector2 stick) {
    return {kDiagonal * (stick.x + stick.y), 0.0f, kDiagonal * (stick.y - stick.x)};
}

bool TouchInfo::isScreenPointOverUi(Vector2 screenPosition) {
    EventSystem* es = EventSystem::current();
    if (!es) return false;
    PointerEventData data(es);
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    es->raycastAll(data, results);
    return !results.empty();
}

bool TouchInfo::isFingerOverUi(int fingerId) {
    UiTouchMemory* m = memory();
    return m && m->finger(fingerId);
}

bool TouchInfo::isMouseOverUi() {
    UiTouchMemory* m = memory();
    return m && m->mouse();
}

} // namespace hm::game

#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// One tracked touch as the world controls keep it from frame to frame: where it is, which finger,
// what it did this frame and whether it was seen this frame at all.
struct TouchInfo {
    // Screen x and y in pixels (origin bottom left), z = 0.
    Vector3 position;
    int id = -1;
    TouchPhase phase = TouchPhase::Began;
    // Written in the current frame; the controls clear it before they copy the frame's touches.
    bool updated = false;

    TouchInfo() = default;
    TouchInfo(Vector3 position_, int id_, TouchPhase phase_)
        : position(position_), id(id_), phase(phase_), updated(true) {}

    // The world direction of a stick deflection (x right, y up on screen): the screen's axes are
    // turned by 45 degrees so that "up" runs along the camera's diagonal view of the ground,
    // (0.7071 (x + y), 0, 0.7071 (y - x)).
    static Vector3 stickToWorld(Vector2 stick);

    // Whether a finger started its touch over a UI element that takes raycasts (a button, a stick):
    // such touches belong to the UI for their whole life and the world controls ignore them. The
    // answer is fixed when the touch begins, so a finger that slides off a button is still the
    // button's, and one that slides onto a button still steers. Order-independent: it does not
    // matter whether the event system has already seen this frame's touches.
    static bool isFingerOverUi(int fingerId);
    // The same for the left mouse button on devices without touch (fixed at the press; while the
    // button is up it answers whether the mouse is over the UI now).
    static bool isMouseOverUi();
    // Whether a screen point lies over a UI element that takes raycasts, now.
    static bool isScreenPointOverUi(Vector2 screenPosition);
};

} // namespace hm::game

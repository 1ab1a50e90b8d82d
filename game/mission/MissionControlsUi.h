#pragma once

#include "engine/core/Transform.h"
#include "game/core/ControlsType.h"

namespace hm::game {

class JoystickPlacer;
class LevelController;
class TargetAimJoystickHandler;

// Builders of the in-mission stick controls, drawn with the engine UI. Each creates its objects
// in the scene being built, under `canvas` (a screen-space canvas; overlay or camera).
namespace mission_controls {

// The floating movement stick: a touch area "JoystickPlacer" stretched over the whole canvas
// (pivot bottom left, no raycast target, so it never hides the world from other touches) holding
// the stick "Joystick" (ring image, anchored bottom left) and its knob (first child). Starts in
// the lower left, at rest alpha.
JoystickPlacer* buildMovementStick(Transform* canvas);

// The aim-and-fire stick at the lower right: a wrapper "TargetAimJoystickWrapper" (the object
// the action panel lays out) holding "TargetAimJoystickActiveElement" (the handler, with a
// raycast-target hit area), its ring "AimArea" and its knob "InnerElement".
TargetAimJoystickHandler* buildAimStick(Transform* canvas);

// Both sticks, shown for the profile's controls type (GameData, the tap scheme without one). The
// hero's mover reads the stick through TapToMove::joystick = movementStick->_joystick; the
// coordinator finds the aim stick by its object's name.
struct Controls {
    JoystickPlacer* movementStick = nullptr;
    TargetAimJoystickHandler* aimStick = nullptr;
};
Controls buildMissionControls(Transform* canvas);

// The movement stick shows only in the two stick schemes; the aim stick in every scheme.
void applyControlsType(const Controls& controls, ControlsType type);

} // namespace mission_controls
} // namespace hm::game

/*
 * Builds the mission's on-screen sticks in code under a given canvas and returns the components
 * that drive them. Two small helpers create the rectangles and images, and one builder per stick
 * puts them together and wires the handlers. The combined builder then applies the player's
 * control type, which can be applied again later to the same Controls value.
 */
#include "game/mission/MissionControlsUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/mission/JoystickHandler.h"
#include "game/mission/JoystickPlacer.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::game::mission_controls {

namespace {

constexpr float kStickSize = 220.0f;
constexpr float kKnobSize = 96.0f;
constexpr float kAimAreaSize = 240.0f;
constexpr float kAimKnobSize = 110.0f;

// The raycastTarget flag decides whether the image receives presses; purely decorative parts pass
// false so that they do not take input meant for the part below.
Image* image(RectTransform* rect, const std::string& sprite, Color color, bool raycastTarget) {
    auto* img = rect->gameObject()->addComponent<Image>();
    img->setSprite(SpriteAtlas::get(sprite));
    img->setColor(color);
    img->raycastTarget = raycastTarget;
    return img;
}

// Both anchors are the same point, so the size is absolute and does not stretch with the parent,
// and the position gives the centre's offset from that point.
RectTransform* child(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchor, anchor);
    r->setPivot({0.5f, 0.5f});
    r->setAnchoredPosition(position);
    r->setSizeDelta(size);
    return r;
}

} // namespace

JoystickPlacer* buildMovementStick(Transform* canvas) {
    // The placer's area spans the canvas with its pivot at the bottom left, so a local point in
    // it is the stick's anchored position from the bottom-left corner.
    RectTransform* area = RectTransform::create("JoystickPlacer", canvas);
    // Anchors at opposite corners with a zero size delta make the area exactly as large as the
    // canvas, whatever its resolution.
    area->setAnchors({0, 0}, {1, 1});
    area->setPivot({0, 0});
    area->setSizeDelta({0, 0});
    area->setAnchoredPosition({0, 0});

    // The centre sits 0.9 * 220 = 198 units from the left and bottom edges, which leaves 198 - 110
    // = 88 units of margin around the stick.
    RectTransform* stick = child("Joystick", area, {0, 0}, {kStickSize * 0.9f, kStickSize * 0.9f},
                                 {kStickSize, kStickSize});
    image(stick, "Joystick", Color(1, 1, 1, 0.4f), true);
    RectTransform* knob = child("JoystickKnob", stick, {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize});
    image(knob, "JoystickKnob", Color(1, 1, 1, 0.4f), false);
    stick->gameObject()->addComponent<JoystickHandler>();

    auto* placer = area->gameObject()->addComponent<JoystickPlacer>();
    placer->_joystick = stick->gameObject();
    return placer;
}

TargetAimJoystickHandler* buildAimStick(Transform* canvas) {
    // Anchored at the bottom right, so the x offset is negative. The centre lies 0.85 * 240 = 204
    // units in from both edges, leaving a margin of 84.
    RectTransform* wrapper =
        child("TargetAimJoystickWrapper", canvas, {1, 0}, {-kAimAreaSize * 0.85f, kAimAreaSize * 0.85f},
              {kAimAreaSize, kAimAreaSize});
    RectTransform* active = child("TargetAimJoystickActiveElement", wrapper, {0.5f, 0.5f}, {0, 0},
                                  {kAimAreaSize, kAimAreaSize});
    // The hit area: see-through but taking raycasts, so a press anywhere on the ring fires.
    image(active, "White", Color(1, 1, 1, 0.001f), true);
    RectTransform* ring = child("AimArea", active, {0.5f, 0.5f}, {0, 0}, {kAimAreaSize, kAimAreaSize});
    Image* ringImage = image(ring, "Ring", Color(1, 0.55f, 0.35f, 0.25f), false);
    RectTransform* knob = child("InnerElement", active, {0.5f, 0.5f}, {0, 0}, {kAimKnobSize, kAimKnobSize});
    Image* knobImage = image(knob, "TargetCircle", Color(1, 1, 1, 1), false);

    auto* stick = active->gameObject()->addComponent<TargetAimJoystickHandler>();
    stick->InnerElement = knobImage;
    stick->AimAreaTransform = ring;
    stick->AimAreaImage = ringImage;
    return stick;
}

Controls buildMissionControls(Transform* canvas) {
    Controls controls;
    controls.movementStick = buildMovementStick(canvas);
    controls.aimStick = buildAimStick(canvas);
    GameData* gd = GameData::Instance();
    // Without game data the tap type applies, which hides the movement stick.
    applyControlsType(controls, gd ? gd->getControlsType() : ControlsType::CONTROLS_TAP);
    return controls;
}

void applyControlsType(const Controls& controls, ControlsType type) {
    // Switches the placer's whole area, and the stick under it with it. The aim stick is left as
    // it is for every type.
    if (controls.movementStick) controls.movementStick->gameObject()->setActive(type != ControlsType::CONTROLS_TAP);
}

} // namespace hm::game::mission_controls

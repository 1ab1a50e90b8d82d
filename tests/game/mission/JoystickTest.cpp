/*
 * Drives the floating movement stick through scripted touches and mouse presses on a fixed 1280 x
 * 720 screen, then reads back the tracked finger, the direction and the picture positions. Input
 * is queued in ScriptedInput and takes effect as frames are stepped, so each test queues, steps
 * and then checks. The placer decides whether a press takes the stick and which finger owns it,
 * while the handler turns that finger's offset into a direction and a knob position. Further cases
 * cover the mapping from stick to world axes and the memory of whether a press began over a UI
 * control.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/JoystickHandler.h"
#include "game/mission/JoystickPlacer.h"
#include "game/mission/LevelController.h"
#include "game/mission/MissionControlsUi.h"
#include "game/mission/TouchInfo.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// ---- the stick's world mapping ----

struct MappingCase {
    Vector2 stick;
    Vector3 world;
};

// Each case pairs a stick vector with the ground direction it must give; world y is expected to
// stay 0.
class StickMapping : public ::testing::TestWithParam<MappingCase> {};

// The expected values follow x = (sx + sy) * kD and z = (sy - sx) * kD. For the stick (0.6, 0.8)
// that is x = 1.4 * kD, about 0.99, and z = 0.2 * kD, about 0.14, so the length of 1 survives the
// turn.
TEST_P(StickMapping, TurnsTheScreenAxesByFortyFiveDegrees) {
    const MappingCase c = GetParam();
    Vector3 w = TouchInfo::stickToWorld(c.stick);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_FLOAT_EQ(w.y, 0.0f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
}

// Sine and cosine of 45 degrees, 1 / sqrt(2).
constexpr float kD = 0.70710678f;
INSTANTIATE_TEST_SUITE_P(Directions, StickMapping,
                         ::testing::Values(MappingCase{{0, 1}, {kD, 0, kD}},     // up: +x and +z
                                           MappingCase{{1, 0}, {kD, 0, -kD}},    // right: +x and -z
                                           MappingCase{{-1, 0}, {-kD, 0, kD}},   // left
                                           MappingCase{{0, -1}, {-kD, 0, -kD}},  // down
                                           MappingCase{{0.6f, 0.8f}, {kD * 1.4f, 0, kD * 0.2f}},
                                           MappingCase{{0, 0}, {0, 0, 0}}));

TEST(TouchInfoRecord, TheConstructorMarksItUpdated) {
    // A default record holds no finger: its id of -1 is the same value that trackedFingerId()
    // gives when the stick is free.
    TouchInfo blank;
    EXPECT_FALSE(blank.updated);
    EXPECT_EQ(blank.id, -1);
    TouchInfo t(Vector3(3, 4, 0), 2, TouchPhase::Moved);
    EXPECT_TRUE(t.updated);
    EXPECT_EQ(t.id, 2);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
}

// ---- the floating stick ----

// A 1280 x 720 screen, an overlay canvas of scale 1 (canvas units are pixels) and the stick as the
// mission HUD builds it.
class JoystickTest : public hm::test::EngineFixture {
protected:
    // The base fixture comes first because everything after it creates engine objects. The screen
    // size is set before the canvas exists, and one frame runs before the handler is asked for.
    // The assertion ends the set-up ahead of the cast that would dereference a null handler, and
    // googletest then skips the test body.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::resetForTests();
        Screen::setSize(1280, 720);
        ScriptedInput::setTouchSupported(true);
        GameObject* canvasObject = GameObject::create("Canvas");
        canvasObject->addComponent<Canvas>();
        canvasObject->addComponent<GraphicRaycaster>();
        GameObject::create("EventSystem")->addComponent<EventSystem>();
        placer = mission_controls::buildMovementStick(canvasObject->transform());
        stepFrames(1);
        handler = placer->joystickHandler();
        ASSERT_NE(handler, nullptr);
        stick = dynamic_cast<RectTransform*>(handler->transform());
    }
    // The scripted input is static state, so events left in the queue would otherwise reach the
    // next test.
    void TearDown() override {
        ScriptedInput::clear();
        EngineFixture::TearDown();
    }

    // Where the stick's centre is on screen (overlay canvas: world = pixels).
    Vector2 stickCentre() const {
        Vector3 p = stick->position();
        return {p.x, p.y};
    }
    // The knob's position relative to its anchor in the stick, in canvas units; zero means it
    // rests in the middle.
    Vector2 knobOffset() const {
        return dynamic_cast<RectTransform*>(handler->innerCircle()->transform())->anchoredPosition();
    }

    // Borrowed pointers into the scene built by SetUp; the fixture does not delete them.
    JoystickPlacer* placer = nullptr;
    JoystickHandler* handler = nullptr;
    RectTransform* stick = nullptr;
};

// The press moves the stick's centre under the finger, so the direction starts at zero and later
// moves are measured from (300, 200). Finger id 3 instead of 0 shows that the placer keeps the
// real id and not a slot number.
TEST_F(JoystickTest, ATouchInTheLowerLeftTakesTheStickAndItsMovesSteer) {
    ScriptedInput::touchBegin(3, {300, 200});
    stepFrames(1);
    EXPECT_EQ(placer->trackedFingerId(), 3);
    EXPECT_NEAR(stickCentre().x, 300, 0.5f);
    EXPECT_NEAR(stickCentre().y, 200, 0.5f);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());  // pressed at its centre

    // 100 pixels to the right of the centre gives the unit vector (1, 0).
    ScriptedInput::touchMove(3, {400, 200});
    stepFrames(1);
    EXPECT_NEAR(handler->stickDirection.x, 1.0f, 1e-3f);
    EXPECT_NEAR(handler->stickDirection.y, 0.0f, 0.01f);
    EXPECT_NEAR(handler->stickDirection.magnitude(), 1.0f, 1e-4f);
    // The knob leans toward the finger, never beyond 40 % of the stick's size.
    EXPECT_GT(knobOffset().x, 0.0f);
    EXPECT_LE(knobOffset().magnitude(), stick->rect().width * 0.4f + 1e-3f);

    // Far out: still a unit direction (no analogue speed), knob capped.
    ScriptedInput::touchMove(3, {300, 600});
    // The finger is now 400 pixels straight above the centre, which gives (0, 1), the same length
    // as the 100 pixel move before.
    stepFrames(1);
    EXPECT_NEAR(handler->stickDirection.y, 1.0f, 1e-3f);
    EXPECT_NEAR(knobOffset().magnitude(), stick->rect().width * 0.4f, 1.0f);

    // Letting go must clear three things together: the owner, the direction and the knob. A
    // direction left behind would keep steering with no finger down.
    ScriptedInput::touchEnd(3);
    stepFrames(1);
    EXPECT_EQ(placer->trackedFingerId(), -1);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
    EXPECT_EQ(knobOffset(), Vector2::zero());
}

// The first move is (5, 4) from the centre, about 6.4 pixels, and counts as nothing. The second is
// 15 pixels and gives a full unit direction, so the threshold lies between the two and there is no
// ramp above it.
TEST_F(JoystickTest, SmallDeflectionsStayInTheDeadZone) {
    ScriptedInput::touchBegin(0, {300, 200});
    // The last argument delays the event by that many frames. The press lands in the first stepped
    // frame and the move in the second, which is why two frames are stepped.
    ScriptedInput::touchMove(0, {305, 204}, 1);
    stepFrames(2);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
    ScriptedInput::touchMove(0, {315, 200}, 0);
    stepFrames(1);
    EXPECT_NEAR(handler->stickDirection.x, 1.0f, 0.01f);
}

// Moving 80 pixels down gives (0, -1). The 20 frames that follow bring no new event, and the exact
// comparison demands that the stored direction neither decays nor drifts.
TEST_F(JoystickTest, AFingerHeldStillKeepsTheLastDirection) {
    ScriptedInput::touchBegin(0, {300, 200});
    ScriptedInput::touchMove(0, {300, 120}, 1);
    stepFrames(2);
    Vector2 d = handler->stickDirection;
    EXPECT_NEAR(d.y, -1.0f, 1e-3f);
    stepFrames(20);  // stationary
    EXPECT_EQ(handler->stickDirection, d);
}

// The press is given as fractions of the screen's width and height, measured from the lower left.
struct PlacementCase {
    float xFraction;
    float yFraction;
    bool safeAreaAdjustment;
    bool places;
};

// Takes its parameter through WithParamInterface because JoystickTest already brings the
// googletest base class; TestWithParam would add a second one.
class JoystickPlacement : public JoystickTest, public ::testing::WithParamInterface<PlacementCase> {};

// On this screen an x of 0.40 is pixel 512 and is accepted, while 0.50 is 640 and is refused. With
// the safe area adjustment 512 is refused too and 0.25, pixel 320, still works. In height the
// limit lies between 0.79 and 0.85, that is between about 569 and 612 pixels.
TEST_P(JoystickPlacement, OnlyTheLowerLeftOfTheScreenPlacesTheStick) {
    const PlacementCase c = GetParam();
    placer->safeAreaNeedsAdjustment = c.safeAreaAdjustment;
    ScriptedInput::touchBegin(1, {1280 * c.xFraction, 720 * c.yFraction});
    stepFrames(1);
    // Comparing the two booleans checks accepted and refused presses with one line.
    EXPECT_EQ(placer->trackedFingerId() == 1, c.places);
}

INSTANTIATE_TEST_SUITE_P(Zones, JoystickPlacement,
                         ::testing::Values(PlacementCase{0.40f, 0.3f, false, true},
                                           PlacementCase{0.50f, 0.3f, false, false},
                                           PlacementCase{0.40f, 0.3f, true, false},
                                           PlacementCase{0.25f, 0.3f, true, true},
                                           PlacementCase{0.20f, 0.79f, false, true},
                                           PlacementCase{0.20f, 0.85f, false, false}));

// The finger is closer to both edges than half the stick's size, so centring on it would cut the
// picture off. The centre is held at half the width and half the height, which puts the stick
// flush in the corner.
TEST_F(JoystickTest, AStickDroppedAtTheEdgeIsPushedWholeOnScreen) {
    ScriptedInput::touchBegin(0, {10, 5});
    stepFrames(1);
    const Rect r = stick->rect();
    EXPECT_NEAR(stickCentre().x, r.width / 2, 0.5f);
    EXPECT_NEAR(stickCentre().y, r.height / 2, 0.5f);
}

// The second press at (200, 300) lies inside the zone and would take a free stick. It is refused
// because finger 0 still owns it, and its 300 pixel move must leave the direction at zero, since
// finger 0 has not left the centre.
TEST_F(JoystickTest, OnlyTheTrackedFingerSteersAndALaterFingerDoesNotSteal) {
    ScriptedInput::touchBegin(0, {300, 200});
    stepFrames(1);
    ScriptedInput::touchBegin(1, {200, 300});
    stepFrames(1);
    EXPECT_EQ(placer->trackedFingerId(), 0);
    EXPECT_NEAR(stickCentre().x, 300, 0.5f);
    ScriptedInput::touchMove(1, {200, 600});
    stepFrames(1);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
}

TEST_F(JoystickTest, RegainingFocusReleasesTheStick) {
    ScriptedInput::touchBegin(0, {300, 200});
    ScriptedInput::touchMove(0, {400, 200}, 1);
    stepFrames(2);
    // Makes sure the stick really was deflected, so that the zero read afterwards proves a
    // release.
    ASSERT_GT(handler->stickDirection.magnitude(), 0.5f);
    // The test steps no frame after the focus returns, so the release has to happen during the
    // focus change itself and cannot wait for a later update.
    focus(false);
    focus(true);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
    EXPECT_EQ(placer->trackedFingerId(), -1);
}

// Press, move and cancel are queued for three successive frames. The cancel must have the same
// effect as a normal lift.
TEST_F(JoystickTest, ACancelledTouchReleasesTheStick) {
    ScriptedInput::touchBegin(0, {300, 200});
    ScriptedInput::touchMove(0, {400, 200}, 1);
    ScriptedInput::touchCancel(0, 2);
    stepFrames(3);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
    EXPECT_EQ(placer->trackedFingerId(), -1);
}

// At rest the stick is faint at minAlphaValue. Holding it reaches full opacity within 0.6 s and
// letting go returns it within 1.1 s. The knob's colour has to follow the same alpha as the
// handler.
TEST_F(JoystickTest, FadesInWhileHeldAndBackToRestAfterwards) {
    EXPECT_FLOAT_EQ(handler->getAlpha(), handler->minAlphaValue);
    ScriptedInput::touchBegin(0, {300, 200});
    stepFrames(1);
    stepSeconds(0.6f);
    EXPECT_NEAR(handler->getAlpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(handler->innerCircle()->color().a, 1.0f, 1e-3f);
    ScriptedInput::touchEnd(0);
    stepFrames(1);
    stepSeconds(1.1f);
    EXPECT_NEAR(handler->getAlpha(), handler->minAlphaValue, 1e-3f);
}

// The same press and move steer in the tests above, where the scene has no coordinator. A missing
// coordinator therefore does not block the stick, but one with gameRunning false does.
TEST_F(JoystickTest, NothingIsPlacedWhileTheMissionIsNotRunning) {
    GameObject* lcObject = GameObject::create("LevelController");
    lcObject->setActive(false);
    auto* lc = lcObject->addComponent<LevelController>();
    lc->gameRunning = false;
    ScriptedInput::touchBegin(0, {300, 200});
    ScriptedInput::touchMove(0, {400, 200}, 1);
    stepFrames(2);
    EXPECT_EQ(handler->stickDirection, Vector2::zero());
    EXPECT_NEAR(stickCentre().x, 198, 1.0f);  // where the builder left it
}

// Each command starts from the state the one before it left: shown after joy 1, hidden by the bare
// joy, and still hidden after an argument that is not a number.
TEST_F(JoystickTest, JoyCommandHidesAndShowsTheImages) {
    ConsoleCommandManager::CallConsoleCommand("joy 0");
    EXPECT_FALSE(handler->joystickImage()->enabled());
    EXPECT_FALSE(handler->innerCircle()->enabled());
    ConsoleCommandManager::CallConsoleCommand("joy 1");
    EXPECT_TRUE(handler->joystickImage()->enabled());
    ConsoleCommandManager::CallConsoleCommand("joy");
    EXPECT_FALSE(handler->joystickImage()->enabled());
    ConsoleCommandManager::CallConsoleCommand("joy x");
    EXPECT_FALSE(handler->joystickImage()->enabled());
}

TEST_F(JoystickTest, TheMovementStickShowsOnlyInTheStickSchemes) {
    // The second control is null, so applyControlsType has to work through each of these schemes
    // with the movement stick alone.
    mission_controls::Controls controls{placer, nullptr};
    mission_controls::applyControlsType(controls, ControlsType::CONTROLS_TAP);
    EXPECT_FALSE(placer->gameObject()->activeSelf());
    mission_controls::applyControlsType(controls, ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    EXPECT_TRUE(placer->gameObject()->activeSelf());
    // Going back to the tap scheme hides the stick again, so the next check can pass only through
    // the second stick scheme's own call.
    mission_controls::applyControlsType(controls, ControlsType::CONTROLS_TAP);
    mission_controls::applyControlsType(controls, ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    EXPECT_TRUE(placer->gameObject()->activeSelf());
}

// With touch switched off, the mouse press carries the UI verdict. It is fixed where the button
// goes down, kept during the drag and dropped after the release.
TEST_F(JoystickTest, TheMouseIsJudgedWhereItsPressBegan) {
    ScriptedInput::setTouchSupported(false);
    RectTransform* button = RectTransform::create("Button", GameObject::find("Canvas")->transform());
    // Anchored to the top right corner at (1280, 720) and shifted by (-100, -100), which puts the
    // button at (1180, 620), where the press below lands.
    button->setAnchors({1, 1}, {1, 1});
    button->setAnchoredPosition({-100, -100});
    button->setSizeDelta({100, 100});
    button->gameObject()->addComponent<Image>();
    stepFrames(1);
    EXPECT_FALSE(TouchInfo::isMouseOverUi());  // makes the memory; nothing pressed
    ScriptedInput::mouseDown(0, {1180, 620});
    stepFrames(1);
    EXPECT_TRUE(TouchInfo::isMouseOverUi());
    ScriptedInput::mouseMove({640, 300});
    stepFrames(1);
    EXPECT_TRUE(TouchInfo::isMouseOverUi());  // dragged off the button: still the button's
    ScriptedInput::mouseUp(0, {640, 300});
    stepFrames(2);
    EXPECT_FALSE(TouchInfo::isMouseOverUi());
    // The same point the drag ended on, but now the press begins there, over the empty world, so
    // the verdict differs.
    ScriptedInput::mouseDown(0, {640, 300});
    stepFrames(1);
    EXPECT_FALSE(TouchInfo::isMouseOverUi());
}

// ---- touches over controls ----

TEST_F(JoystickTest, ATouchThatStartsOverAControlBelongsToTheUiForItsWholeLife) {
    // A button-sized image at the top right.
    RectTransform* button = RectTransform::create("Button", GameObject::find("Canvas")->transform());
    // The corner (1280, 720) less 100 each way puts the image at (1180, 620), the point finger 4
    // presses.
    button->setAnchors({1, 1}, {1, 1});
    button->setAnchoredPosition({-100, -100});
    button->setSizeDelta({100, 100});
    button->gameObject()->addComponent<Image>();
    stepFrames(1);

    ScriptedInput::touchBegin(4, {1180, 620});  // on the button
    ScriptedInput::touchBegin(5, {640, 360});   // on the world
    stepFrames(1);
    EXPECT_TRUE(TouchInfo::isFingerOverUi(4));
    EXPECT_FALSE(TouchInfo::isFingerOverUi(5));
    // Sliding off the button does not hand the touch to the world, nor sliding on take it away.
    ScriptedInput::touchMove(4, {640, 300});
    // The two fingers swap sides: 4 goes out over the world and 5 onto the button. Each keeps the
    // verdict of its first frame.
    ScriptedInput::touchMove(5, {1180, 620});
    stepFrames(1);
    EXPECT_TRUE(TouchInfo::isFingerOverUi(4));
    EXPECT_FALSE(TouchInfo::isFingerOverUi(5));
    ScriptedInput::touchEnd(4);
    stepFrames(1);
    EXPECT_TRUE(TouchInfo::isFingerOverUi(4));  // still itself in its ended frame
    // One more frame lets the ended touch be forgotten before finger id 4 is used again.
    stepFrames(1);
    // A new touch with the same finger id is judged afresh.
    ScriptedInput::touchBegin(4, {640, 360});
    stepFrames(1);
    EXPECT_FALSE(TouchInfo::isFingerOverUi(4));
    EXPECT_FALSE(TouchInfo::isFingerOverUi(9));  // unknown finger
}

// A point on the stick's picture counts as UI, so world taps ignore it. The placer cannot simply
// refuse presses over UI then: a press on the resting stick must still take it, as the cases below
// demand.
TEST_F(JoystickTest, TheStickItselfCountsAsAControlButItsTouchAreaDoesNot) {
    EXPECT_TRUE(TouchInfo::isScreenPointOverUi(stickCentre()));
    EXPECT_FALSE(TouchInfo::isScreenPointOverUi({900, 300}));
}

// A button inside the stick's zone (lower left) keeps its presses: the stick neither jumps nor
// steers, and the button is clicked. Presses beside it, or on the resting stick, still take the stick.
struct ZonePress {
    bool touch;  // a touch screen, or the mouse
    Vector2 at;
    bool stickTaken;
    bool clicked;
};

class JoystickZonePress : public JoystickTest, public ::testing::WithParamInterface<ZonePress> {};

// The button spans x from 300 to 600 and y from 18 to 82, so a press at (330, 50) is both on it
// and inside the stick's zone. The button has to win there, by touch and by mouse alike.
TEST_P(JoystickZonePress, APressThatBeginsOverAControlNeverStartsTheStick) {
    const ZonePress c = GetParam();
    ScriptedInput::setTouchSupported(c.touch);
    // A button at the bottom of the screen reaching into the stick's zone, as the HUD places one.
    RectTransform* rect = RectTransform::create("ZoneButton", GameObject::find("Canvas")->transform());
    rect->setAnchors({0, 0}, {0, 0});
    rect->setAnchoredPosition({450, 50});
    rect->setSizeDelta({300, 64});
    rect->gameObject()->addComponent<Image>();
    // The listener holds a reference to this local, so the whole press has to be played out before
    // the body returns.
    int clicks = 0;
    rect->gameObject()->addComponent<Button>()->onClick.addListener([&clicks] { ++clicks; });
    stepFrames(1);

    // Both branches release in the third frame. The touch also slides by 2 pixels on the way,
    // which must not spoil the click.
    if (c.touch) {
        ScriptedInput::touchBegin(2, c.at);
        ScriptedInput::touchMove(2, c.at + Vector2(2, 0), 1);
        ScriptedInput::touchEnd(2, 2);
    } else {
        ScriptedInput::mouseDown(0, c.at);
        ScriptedInput::mouseUp(0, c.at, 2);
    }
    // Ownership is read after one frame, while the press is still down; once it is released the id
    // would be -1 in every case.
    stepFrames(1);
    EXPECT_EQ(placer->trackedFingerId() != -1, c.stickTaken);
    if (!c.stickTaken) {
        EXPECT_NEAR(stickCentre().x, 198, 1.0f) << "the stick stayed where it rests";
    }
    // Three more frames carry the scripted release through, so the click has arrived and the
    // stick, if it was taken, is free again.
    stepFrames(3);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(placer->trackedFingerId(), -1);
}

INSTANTIATE_TEST_SUITE_P(Presses, JoystickZonePress,
                         ::testing::Values(ZonePress{true, {330, 50}, false, true},    // the button's left part
                                           ZonePress{false, {330, 50}, false, true},   // the same with the mouse
                                           ZonePress{true, {500, 300}, true, false},   // empty screen in the zone
                                           ZonePress{true, {198, 198}, true, false},   // on the resting stick
                                           ZonePress{false, {198, 198}, true, false}));

} // namespace
} // namespace hm::game

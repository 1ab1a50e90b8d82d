/*
 * Plays scripted touches, mouse, keys and gyroscope readings into the input system and checks what
 * the Input queries answer frame by frame. A scripted event carries a delay in frames: 0 means the
 * next stepped frame, 1 the one after. Nothing is visible until stepFrames runs, and the queries
 * then describe that single frame. The state outlives a check, so tests that go through several
 * gestures lift the fingers and step on before the next one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// A frame's view of finger `id`: its phase, or "-" when it is not on the screen.
std::string phaseOf(int id) {
  // Searches by finger id, since a touch's index is only its place in this frame's list.
  for (int i = 0; i < Input::touchCount(); ++i)
    if (Input::getTouch(i).fingerId == id) return touchPhaseName(Input::getTouch(i).phase);
  return "-";
}

class Inputs : public test::EngineFixture {
 protected:
  // Steps first and samples afterwards, so entry i shows the frame in which events with delay i
  // arrive.
  std::vector<std::string> record(int frames, int id = 0) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      stepFrames(1);
      out.push_back(phaseOf(id));
    }
    return out;
  }
};

TEST_F(Inputs, ScriptedTouchesGoThroughTheirPhasesInTheRightFrames) {
  // The length of the phases list also sets how many frames are recorded; the trailing "-" entries
  // prove that the touch really disappears.
  struct Case {
    const char* what;
    std::function<void()> script;
    std::vector<std::string> phases;
  };
  using V = std::vector<std::string>;
  const Case cases[] = {
      {"press, hold, move, hold, lift",
       [] {
         // Delays 0, 2 and 4 put Began, Moved and Ended at those indexes; the frames between, with
         // no event, read Stationary.
         ScriptedInput::touchBegin(0, {10, 10});
         ScriptedInput::touchMove(0, {20, 10}, 2);
         ScriptedInput::touchEnd(0, 4);
       },
       V{"Began", "Stationary", "Moved", "Stationary", "Ended", "-"}},
      {"a tap within one frame is spread over two",
       [] {
         // Both events are due in frame 1, but a touch shows one phase per frame, so the lift is
         // held back to frame 2 and the press is not lost.
         ScriptedInput::touchBegin(0, {5, 5}, 1);
         ScriptedInput::touchEnd(0, 1);
       },
       V{"-", "Began", "Ended", "-"}},
      {"tap helper", [] { ScriptedInput::tap({1, 1}); }, V{"Began", "Ended", "-"}},
      {"drag helper", [] { ScriptedInput::drag(0, {0, 0}, {30, 0}, 3); }, V{"Began", "Moved", "Moved", "Moved", "Ended", "-"}},
      {"a move to the same place is no move",
       [] {
         // The phase comes from an actual change of position, not from the arrival of a move
         // event.
         ScriptedInput::touchBegin(0, {7, 7});
         ScriptedInput::touchMove(0, {7, 7}, 1);
         ScriptedInput::touchCancel(0, 2);
       },
       V{"Began", "Stationary", "Canceled", "-"}},
      {"down again in the frame it lifted comes down next frame",
       [] {
         // Frame 1 is taken by Ended, so the second press, also due in frame 1, shows as Began in
         // frame 2.
         ScriptedInput::touchBegin(0, {1, 1});
         ScriptedInput::touchEnd(0, 1);
         ScriptedInput::touchBegin(0, {2, 2}, 1);
       },
       V{"Began", "Ended", "Began", "Stationary"}},
      {"events for a finger that is not down are ignored",
       [] {
         ScriptedInput::touchMove(0, {3, 3});
         ScriptedInput::touchEnd(0, 1);
       },
       V{"-", "-", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The script must run right before the recording, because its delays count from the next
    // stepped frame.
    c.script();
    EXPECT_EQ(record(static_cast<int>(c.phases.size())), c.phases);
    // Leftover events are dropped first, so that none of them can follow the lift. In the case
    // that ends Stationary finger 0 is still down; in the others the extra lift is ignored. The
    // three frames let Ended pass.
    ScriptedInput::clear();
    ScriptedInput::touchEnd(0);  // a finger left down lifts before the next case
    stepFrames(3);
  }
}

TEST_F(Inputs, TouchPositionsAndDeltasFollowTheFinger) {
  ScriptedInput::touchBegin(3, {100, 50});
  ScriptedInput::touchMove(3, {110, 50}, 1);
  ScriptedInput::touchMove(3, {120, 60}, 1);
  ScriptedInput::touchEnd(3, 2);
  stepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 3);
  EXPECT_EQ(Input::getTouch(0).position, Vector2(100, 50));
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).position, Vector2(120, 60));
  // From (100, 50) through (110, 50) to (120, 60) within one frame: the delta is measured from the
  // previous frame's position, while rawPosition stays where the finger came down.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(20, 10)) << "two moves in one frame add up";
  EXPECT_EQ(Input::getTouch(0).rawPosition, Vector2(100, 50));
  stepFrames(1);
  // The lift carries no movement of its own, so the last delta is not repeated.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2::zero());
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Inputs, SeveralFingersAndTheSingleTouchSwitch) {
  for (int f = 0; f < 4; ++f) ScriptedInput::touchBegin(f, {10.0f * f, 0});
  stepFrames(1);
  ASSERT_EQ(Input::touchCount(), 4);
  int began = 0;
  for (int i = 0; i < 4; ++i) began += Input::getTouch(i).phase == TouchPhase::Began;
  EXPECT_EQ(began, 4) << "a four-finger gesture is seen in one frame";
  for (int f = 0; f < 4; ++f) ScriptedInput::touchEnd(f);
  // One frame shows Ended and the next drops the touches, so the single-touch check starts with an
  // empty list.
  stepFrames(2);
  Input::setMultiTouchEnabled(false);
  ScriptedInput::touchBegin(0, {0, 0});
  ScriptedInput::touchBegin(1, {5, 0});
  stepFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
}

// While no touch screen is reported, the left button produces a touch with the same phases a
// finger would have. The mouse queries keep working beside it, so one gesture is visible both
// ways.
TEST_F(Inputs, TheLeftMouseButtonStandsInForFingerZero) {
  EXPECT_FALSE(Input::touchSupported());
  ScriptedInput::mouseDown(0, {200, 100});
  ScriptedInput::mouseMove({220, 90}, 1);
  ScriptedInput::mouseUp(0, {220, 90}, 2);
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(0).position, Vector2(200, 100));
  stepFrames(1);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::mousePosition(), Vector3(220, 90, 0));
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  stepFrames(1);
  // The release frame still lists the touch as Ended; it is gone one frame later.
  EXPECT_EQ(Input::touchCount(), 0);

  // Other buttons, and moves without a button, make no touches.
  ScriptedInput::mouseMove({5, 5});
  ScriptedInput::click({5, 5}, 1);
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  // Mouse buttons are readable as key codes too: button 1 is Mouse1.
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Mouse1));
  EXPECT_EQ(Input::touchCount(), 0);

  // With a real touch screen the mouse is only a mouse.
  ScriptedInput::setTouchSupported(true);
  ScriptedInput::click({5, 5});
  stepFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Inputs, KeysAreDownAndUpForOneFrameEachEvenWhenPressedAndReleasedTogether) {
  // The second argument is how many frames the key is held: down in frame 0, up in frame 2.
  ScriptedInput::keyPress(KeyCode::Escape, 2);
  ScriptedInput::keyDown(KeyCode::P);
  ScriptedInput::keyUp(KeyCode::P);
  std::vector<std::string> esc, p;
  for (int i = 0; i < 4; ++i) {
    stepFrames(1);
    // Each frame is coded as D for pressed now, H for held and U for released now. The press frame
    // gives "DH", as a new press also counts as held; the release frame gives "U" alone.
    esc.push_back(std::string(Input::getKeyDown(KeyCode::Escape) ? "D" : "") + (Input::getKey(KeyCode::Escape) ? "H" : "") +
                  (Input::getKeyUp(KeyCode::Escape) ? "U" : ""));
    p.push_back(std::string(Input::getKeyDown(KeyCode::P) ? "D" : "") + (Input::getKey(KeyCode::P) ? "H" : "") +
                (Input::getKeyUp(KeyCode::P) ? "U" : ""));
  }
  EXPECT_EQ(esc, (std::vector<std::string>{"DH", "H", "U", ""}));
  // Down and up arrive together, yet the release is moved to the next frame, so code polling once
  // per frame still sees the press.
  EXPECT_EQ(p, (std::vector<std::string>{"DH", "U", "", ""}));
  EXPECT_FALSE(Input::anyKey());
  ScriptedInput::keyDown(KeyCode::W);
  ScriptedInput::type("hi");
  stepFrames(1);
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::inputString(), "hi");
  stepFrames(1);
  // W is never released, so it still counts as held, while the press and the typed text lasted one
  // frame.
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_STREQ(keyCodeName(KeyCode::F2), "F2");
  EXPECT_STREQ(keyCodeName(static_cast<KeyCode>(999)), "None");
}

TEST_F(Inputs, WindowEventsAndScriptedEventsShareOneState) {
  // What the window back end posts lands in the same frame as a script's events, after them
  // only in arrival order.
  engine->service<InputSystem>().post(InputEvent::keyDown(KeyCode::Space));
  ScriptedInput::keyDown(KeyCode::Return);
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
}

// Queries outside the valid range give a neutral answer. For a touch that is finger id -1 together
// with a logged error, so callers can tell it from a real finger.
TEST_F(Inputs, OutOfRangeQueriesAreSafe) {
  EXPECT_FALSE(Input::getMouseButton(7));
  EXPECT_FALSE(Input::getKey(KeyCode::None));
  Touch t = Input::getTouch(0);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_TRUE(log->containsError("getTouch(0)"));
}

// A reading is applied with the next stepped frame, like other scripted events, and before the
// first one the attitude is no rotation and the rate is zero.
TEST_F(Inputs, GyroscopeIsIdentityUntilTold) {
  EXPECT_EQ(Input::gyro().attitude, Quaternion::identity());
  EXPECT_EQ(Input::gyro().rotationRate, Vector3::zero());
  ScriptedInput::gyro(Quaternion::euler(0, 30, 0), {0, 0.5f, 0});
  stepFrames(1);
  EXPECT_EQ(Input::gyro().attitude, Quaternion::euler(0, 30, 0));
  EXPECT_EQ(Input::gyro().rotationRate, Vector3(0, 0.5f, 0));
}

// Uses no fixture, so no engine is running; the static queries must still answer instead of
// needing a service.
TEST(InputWithoutEngine, AnswersNothingPressed) {
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::mousePosition(), Vector3::zero());
}

}  // namespace
}  // namespace hm

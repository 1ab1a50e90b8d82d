// The window back end turns SDL events into input state and application messages. Events are
// pushed into SDL's queue of an offscreen window, as a desktop or phone would deliver them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Records each focus and pause message in arrival order, so a test can check both the values and
// that no extra message came.
class Listener : public Behaviour {
  HM_COMPONENT(Listener)
 public:
  void onApplicationFocus(bool f) override { focus.push_back(f); }
  void onApplicationPause(bool p) override { pause.push_back(p); }
  std::vector<bool> focus, pause;
};

// Overrides one environment variable for the life of the object. Objects in the same scope are
// undone in reverse order. The name is kept as a pointer, so it must outlive the object; string
// literals do.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      // Copied before setenv, because the pointer from getenv may become invalid once the variable
      // changes.
      old_ = old;
    }
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that was not set before is removed again; being set to something and being absent
    // are different states.
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// Gives each test an engine with a 320 by 180 offscreen window and a listener object. Tests push
// SDL events and then step a frame, which is when they are read from the queue.
class WindowEvents : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions o;
    o.width = 320;
    o.height = 180;
    o.vsync = false;
    // Skipping here bypasses the test body, but TearDown still runs, so it has to cope with a
    // window that never opened and a listener that is still null.
    if (!Window::open(o)) GTEST_SKIP() << "No OpenGL context can be made here; the window back end is not tested";
    listener = GameObject::create("Listener")->addComponent<Listener>();
  }
  void TearDown() override {
    // The window goes before the engine, and the static screen and application state is reset
    // last, so the next test does not inherit a size, focus or quit request.
    Window::close();
    EngineFixture::TearDown();
    Screen::resetForTests();
    Application::resetForTests();
  }
  // SDL returns 1 when the event was queued and 0 when a filter dropped it. A failed ASSERT leaves
  // only this helper; the calling test carries on.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }
  static SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  Listener* listener = nullptr;
};

TEST_F(WindowEvents, KeysIncludingThePhonesBackKeyBecomeInput) {
  EXPECT_EQ(Screen::width(), 320);
  EXPECT_EQ(Screen::height(), 180);
  EXPECT_TRUE(engine->service<RenderSystem>().hasPixels());
  push(key(SDL_KEYDOWN, SDLK_F3));
  // The phone's back key is reported as Escape, so game code handles one key for both.
  push(key(SDL_KEYDOWN, SDLK_AC_BACK));
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::F3));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  push(key(SDL_KEYUP, SDLK_F3));
  SDL_Event repeat = key(SDL_KEYDOWN, SDLK_AC_BACK);
  // Marks the event as the keyboard's auto-repeat of a key already down.
  repeat.key.repeat = 1;
  push(repeat);
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::F3));
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape)) << "auto-repeat is not a new press";
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
}

TEST_F(WindowEvents, MouseAndFingersArePixelsFromTheBottomLeft) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 20;
  push(down);
  stepFrames(1);
  ASSERT_TRUE(Input::getMouseButtonDown(0));
  // SDL counts y from the top and Input from the bottom: 180 - 20 = 160.
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 160, 0));
  ASSERT_EQ(Input::touchCount(), 1) << "no touch screen: the mouse is finger 0";

  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  push(up);
  // Two frames let the finger made by the mouse end and vanish, so the real finger below is the
  // only touch counted.
  stepFrames(2);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // SDL finger ids can be any large number; the engine maps them to small indexes.
  finger.tfinger.fingerId = 987654321;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  stepFrames(1);
  // The first finger event is what turns touch support on; before it the mouse stood in.
  EXPECT_TRUE(Input::touchSupported());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0) << "fingers are numbered from 0";
  // SDL gives finger positions as fractions of the window: 0.5 * 320 = 160, and (1 - 0.25) * 180 =
  // 135 after turning y over.
  EXPECT_EQ(Input::getTouch(0).position, Vector2(160, 135));
  finger.type = SDL_FINGERUP;
  push(finger);
  stepFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowEvents, FocusMinimiseAndQuitBecomeApplicationMessages) {
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  stepFrames(1);
  EXPECT_EQ(listener->focus, std::vector<bool>{false});
  EXPECT_FALSE(Application::isFocused());
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // no change, no message
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // Three events are handled in one frame: the repeated loss adds nothing, the gain adds true to
  // focus, and minimising adds true to pause.
  stepFrames(1);
  EXPECT_EQ(listener->focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(listener->pause, std::vector<bool>{true});
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  push(bg);
  stepFrames(1);
  // Restoring ends the pause and entering the background starts it again, both in this frame and
  // in order.
  EXPECT_EQ(listener->pause, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(Application::isQuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  stepFrames(1);
  // Quitting is only recorded as a request; the frame finishes and the test goes on.
  EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(WindowEvents, ListenersSeeRawEventsAndCanKeepInputFromTheGame) {
  std::vector<Uint32> seen;
  // The listener gets each event as an untyped pointer and returns true to withhold it from input.
  // It captures seen by reference, so it must not be called after seen is gone.
  int id = Window::addEventListener([&](const void* e) {
    auto* ev = static_cast<const SDL_Event*>(e);
    seen.push_back(ev->type);
    return ev->type == SDL_KEYDOWN;  // a debug panel has focus
  });
  EXPECT_NE(Window::sdlWindow(), nullptr);
  push(key(SDL_KEYDOWN, SDLK_p));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  stepFrames(1);
  EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_KEYDOWN)), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_WINDOWEVENT)), seen.end());
  EXPECT_FALSE(Input::getKeyDown(KeyCode::P));
  EXPECT_EQ(listener->focus, std::vector<bool>{false}) << "window events still count";
  Window::removeEventListener(id);
  const size_t before = seen.size();
  // The earlier press never reached Input, so the key is not held there and the next key down
  // counts as a new press.
  push(key(SDL_KEYUP, SDLK_p));
  push(key(SDL_KEYDOWN, SDLK_p));
  stepFrames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::P));
  EXPECT_EQ(seen.size(), before);
}

TEST(WindowChoice, DummyDriverHasNoDisplayAndOpeningFailsCleanly) {
  ScopedEnv env("SDL_VIDEODRIVER", "dummy");
  EXPECT_FALSE(Window::displayAvailable());
  test::LogCapture log;
  // Constructed after the environment override and the log capture, so it is destroyed before
  // either of them ends.
  Engine engine(Engine::Options{});
  EXPECT_FALSE(Window::open());
  EXPECT_FALSE(Window::isOpen());
  EXPECT_TRUE(log.containsError("Cannot open a window"));
  EXPECT_FALSE(engine.service<RenderSystem>().hasPixels()) << "the null back end stays";
  Window::present();  // harmless without a window
}

TEST(WindowChoice, OffscreenCountsAsADisplayAndNoDisplayMeansHeadless) {
  {
    ScopedEnv env("SDL_VIDEODRIVER", "offscreen");
    EXPECT_TRUE(Window::displayAvailable());
  }
  ScopedEnv noDriver("SDL_VIDEODRIVER", "");
  // The X11 and Wayland session variables are overridden as well, so the answer does not depend on
  // the desktop running the test.
  ScopedEnv noX("DISPLAY", "");
  ScopedEnv noWayland("WAYLAND_DISPLAY", "");
  EXPECT_FALSE(Window::displayAvailable());
}

}  // namespace
}  // namespace hm

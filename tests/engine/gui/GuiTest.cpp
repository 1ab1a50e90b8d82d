/*
 * Drives immediate-mode GUI panels through whole frames: a behaviour draws its controls in onGUI,
 * the tests hand mouse and text input to the GuiSystem, step frames, and then read the counters
 * and text the panel kept. Input takes effect only when a frame is stepped, so the order is set,
 * step, check. Except for one test that opens a window and reads pixels back, everything here runs
 * without a window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/gui/DearImGui.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIUtility.h"
#include "engine/gui/GuiSystem.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// A developer panel: a button that counts presses and a field that keeps what is typed.
class Panel : public Behaviour {
  HM_COMPONENT(Panel)
 public:
  void onGUI() override {
    ++passes;
    GUI::label(Rect(10, 10, 200, 20), "Commands");
    if (GUI::button(Rect(10, 40, 120, 30), "Reset")) ++presses;
    // The control keeps no text for the caller: the current string goes in and the edited one
    // comes back, so dropping the assignment would lose what was typed. The last argument caps the
    // length at 8.
    command = GUI::textField(Rect(10, 80, 200, 24), command, 8);
    if (layout) {
      GUILayout::beginArea(Rect(300, 10, 300, 200));
      GUILayout::beginHorizontal();
      GUILayout::label("A");
      if (GUILayout::button("Same")) ++firstSame;
      if (GUILayout::button("Same")) ++secondSame;  // equal labels, still two controls
      // Skipping this call leaves the horizontal group open when the area ends, which is the
      // imbalance one of the tests provokes.
      if (!leaveOpen) GUILayout::endHorizontal();
      GUILayout::endArea();
    }
  }
  int passes = 0;
  int presses = 0;
  int firstSame = 0;
  int secondSame = 0;
  bool layout = false;
  bool leaveOpen = false;
  std::string command;
};

class Gui : public test::EngineFixture {
 protected:
  Panel* panel() { return GameObject::create("RedisCommandsPanel")->addComponent<Panel>(); }
  // Hover, press and release each get a frame of their own, because a button counts a click only
  // after it has seen the press and then the release over itself. One call therefore advances
  // three frames.
  void clickAt(Vector2 p) {
    GuiSystem* g = GuiSystem::current();
    g->setMousePosition(p);
    stepFrames(1);
    g->setMouseButton(0, true);
    stepFrames(1);
    g->setMouseButton(0, false);
    stepFrames(1);
  }
};

TEST_F(Gui, OnGuiRunsEveryFrameAgainstTheHeadlessContext) {
  Panel* p = panel();
  stepFrames(3);
  EXPECT_EQ(p->passes, 3);
  EXPECT_EQ(p->presses, 0);
  GuiSystem* g = GuiSystem::find();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->hasWindow());
  EXPECT_FALSE(g->inFrame());  // every frame was closed
  EXPECT_GE(g->framesDone(), 3);
  ImGui::SetCurrentContext(g->context());
  EXPECT_EQ(ImGui::GetIO().IniFilename, nullptr);
  EXPECT_EQ(log->count(LogType::Error), 0u);
}

TEST_F(Gui, AButtonReportsOneClickWhenPressedAndReleasedOverIt) {
  Panel* p = panel();
  stepFrames(1);
  clickAt(Vector2(50, 55));
  EXPECT_EQ(p->presses, 1);
  clickAt(Vector2(500, 500));  // elsewhere
  EXPECT_EQ(p->presses, 1);
}

TEST_F(Gui, TextFieldTakesTypedTextUpToItsLimit) {
  Panel* p = panel();
  stepFrames(1);
  clickAt(Vector2(50, 90));
  // The click before this gives the field keyboard focus. Of the 12 characters sent, the first 8
  // fit the limit.
  GuiSystem::current()->addInputCharacters("FLUSHALL now");
  stepFrames(2);
  EXPECT_EQ(p->command, "FLUSHALL");
}

TEST_F(Gui, LayoutControlsWithEqualLabelsAreTwoControls) {
  Panel* p = panel();
  p->layout = true;
  stepFrames(2);
  // Find the second "Same" button: after the label and the first button on one line.
  GuiSystem* g = GuiSystem::current();
  ImGui::SetCurrentContext(g->context());
  // The area starts at y = 10, so half a frame height further down is the middle of its first row.
  const float lineY = 10 + ImGui::GetFrameHeight() * 0.5f;
  // Button positions depend on the font, so the row is swept with 34 clicks, 6 pixels apart.
  // Several can hit the same button, hence the checks for more than zero.
  for (float x = 300; x < 500; x += 6) clickAt(Vector2(x, lineY));
  EXPECT_GT(p->firstSame, 0);
  EXPECT_GT(p->secondSame, 0);
}

TEST_F(Gui, UnbalancedLayoutIsClosedWithAWarningAndTheNextFrameWorks) {
  Panel* p = panel();
  p->layout = true;
  p->leaveOpen = true;
  stepFrames(2);
  EXPECT_TRUE(log->contains("had no matching End", LogType::Warning));
  p->leaveOpen = false;
  stepFrames(2);
  // Two unbalanced frames plus two balanced ones: the panel ran in all four.
  EXPECT_EQ(p->passes, 4);
  EXPECT_FALSE(GuiSystem::current()->inFrame());
}

TEST_F(Gui, NoSettingsFileIsWritten) {
  // Compared with the state at the start, so a file already in the working directory does not fail
  // the test.
  const auto before = std::filesystem::exists("imgui.ini");
  panel();
  stepFrames(5);
  engine.reset();  // the context is destroyed with the engine
  EXPECT_EQ(std::filesystem::exists("imgui.ini"), before);
}

// With a window the panels are drawn into the frame, after the scene and the UI.
TEST_F(Gui, PanelsDrawIntoTheWindowsFrame) {
  // The final 0 keeps a video driver that the environment has already chosen.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.width = 320;
  o.height = 180;
  o.vsync = false;
  if (!Window::open(o)) GTEST_SKIP() << "No OpenGL context can be made here; the drawn GUI check needs one";
  auto* cam = GameObject::create("Main Camera")->addComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  panel();
  stepFrames(3);
  EXPECT_TRUE(GuiSystem::current()->hasWindow());
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  int lit = 0;
  // The scan is inset 2 pixels from the button's rectangle and covers 26 rows of 116 pixels, 3016
  // in all.
  for (int y = 42; y < 68; ++y)  // the "Reset" button, top-left origin like the GUI
    for (int x = 12; x < 128; ++x) {
      const Color32 c = img.pixel(x, y);
      lit += (c.r + c.g + c.b > 60) ? 1 : 0;
    }
  EXPECT_GT(lit, 500);
  // A point near the bottom right corner, away from the controls, still shows the black the camera
  // cleared to.
  EXPECT_EQ(img.pixel(300, 170), Color32(0, 0, 0, 255));
  GuiSystem::current()->detachWindow();  // while the GL context is still there
  Window::close();
  Screen::resetForTests();
}

TEST(Clipboard, CopyBufferRoundTripsWithoutAWindow) {
  GUIUtility::setSystemCopyBuffer("player-42");
  EXPECT_EQ(GUIUtility::systemCopyBuffer(), "player-42");
}

}  // namespace
}  // namespace hm

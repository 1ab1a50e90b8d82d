#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/gui/GUIStyle.h"

struct ImGuiContext;
struct ImFont;

namespace hm {

// The immediate-mode GUI of one engine (Dear ImGui): the developer panels draw with it from their
// behaviours' onGUI. A frame is opened in the GUI phase (before onGUI) and closed in GUIEnd (after
// it); with a window it is then drawn into the frame, headless it is ended without drawing, so
// onGUI logic runs the same everywhere. No settings file (imgui.ini) is ever written.
class GuiSystem : public EngineService {
 public:
  GuiSystem();
  ~GuiSystem() override;
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  // The current engine's GUI, made on first use; null without an engine (find: without making it).
  static GuiSystem* current();
  static GuiSystem* find();

  // Draws through SDL2 + OpenGL3 from now on (the window layer's SDL_Window* and GL context). The
  // GUI attaches itself when the engine's window is open; false when the back ends refuse.
  bool attachWindow(void* sdlWindow, void* glContext, const char* glslVersion = nullptr);
  // Lets go of the window; call it before the window (and its GL context) closes.
  void detachWindow();
  bool hasWindow() const { return windowAttached_; }
  // Whether the last frame's GUI wanted the pointer (over or holding a control) or the keyboard.
  bool wantsPointer() const { return wantsPointer_; }
  bool wantsKeyboard() const { return wantsKeyboard_; }

  void beginFrame();
  void endFrame();
  bool inFrame() const { return inFrame_; }
  // Opens the frame if none is open (GUI calls made outside the GUI phase).
  bool ensureFrame();
  int framesDone() const { return frames_; }

  // Headless input (tests, scripted runs). Positions are GUI pixels: origin top-left.
  void setMousePosition(Vector2 topLeftPixels);
  void setMouseButton(int button, bool down);
  void addInputCharacters(const std::string& utf8);

  ImGuiContext* context() const { return context_; }
  ImFont* boldFont() const { return bold_; }
  float baseFontSize() const { return baseFontSize_; }

  // ---- state the GUI / GUILayout calls share within a frame ----
  enum class ScopeKind { Area, Horizontal, Vertical, LayoutScrollView, ScrollView };
  struct Scope {
    ScopeKind kind;
    bool firstItem = true;
    Vector2 origin;    // screen position GUI rects are relative to (scroll views)
    Vector2 viewSize;  // GUI scroll views: the content size
  };
  // Opens the full-screen window the GUI calls draw into; false when no frame can be had.
  bool beginCalls();
  int nextId() { return ++idCounter_; }
  std::vector<Scope>& scopes() { return scopes_; }
  Vector2 origin() const;
  // Before a GUILayout item: lines it up after the previous one in a horizontal group.
  void beforeLayoutItem();
  std::map<unsigned, Vector2>& returnedScroll() { return returnedScroll_; }
  Matrix4x4 matrix = Matrix4x4::identity();
  Color color = Color::white();
  Color backgroundColor = Color::white();
  bool enabled = true;
  GUISkin skin;

 private:
  void closeOpenScopes();

  ImGuiContext* context_ = nullptr;
  ImFont* bold_ = nullptr;
  float baseFontSize_ = 16.0f;
  int beginHook_ = 0, endHook_ = 0;
  int windowListener_ = -1;
  bool windowAttached_ = false;
  bool inFrame_ = false;
  bool rootOpen_ = false;
  bool wantsPointer_ = false;
  bool wantsKeyboard_ = false;
  int frames_ = 0;
  int idCounter_ = 0;
  std::vector<Scope> scopes_;
  std::map<unsigned, Vector2> returnedScroll_;
  Vector2 mouse_{-1e6f, -1e6f};
  bool mouseDown_[3] = {false, false, false};
  std::string pendingText_;
};

}  // namespace hm

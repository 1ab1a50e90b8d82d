/*
 * Runs one ImGui context as an engine service, opening a frame from the GUI phase hook and closing
 * it from the GUIEnd hook. In between, beginCalls opens the full-screen root window on demand, and
 * scopes_ holds the Begin calls still open, so that endFrame can close leftovers before it ends
 * the root. With a window attached, the SDL2 and OpenGL3 back ends feed and draw the frame;
 * without one, the stored mouse and text values feed it and it ends undrawn. context_ is made
 * current again at each entry point that uses ImGui, since another context may have taken its
 * place.
 */
#include "engine/gui/GuiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/gui/DearImGui.h"
#include "engine/gui/GUIUtility.h"
#include "engine/time/Time.h"
#include "engine/window/Window.h"

namespace hm {

namespace {

// ImGui receives a bare pointer, so the string is static: the characters stay valid until the next
// call replaces them.
const char* clipboardGet(void*) {
  static std::string text;
  text = GUIUtility::systemCopyBuffer();
  return text.c_str();
}

void clipboardSet(void*, const char* text) { GUIUtility::setSystemCopyBuffer(text ? text : ""); }

bool fileExists(const char* path) {
  std::ifstream f(path, std::ios::binary);
  return static_cast<bool>(f);
}

}  // namespace

GuiSystem::GuiSystem() {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the GUI's layout is kept between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Routes copy and paste in ImGui fields through GUIUtility, so they share one clipboard with the
  // rest of the UI.
  io.GetClipboardTextFn = clipboardGet;
  io.SetClipboardTextFn = clipboardSet;
  io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const char* bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  ImFont* main = fileExists(regular) ? io.Fonts->AddFontFromFileTTF(regular, baseFontSize_) : nullptr;
  // Without the regular font the built-in one is used, baseFontSize_ drops from 16 to 13, and
  // bold_ stays null even if the bold file exists.
  if (!main) {
    io.Fonts->AddFontDefault();
    baseFontSize_ = 13.0f;
  }
  bold_ = main && fileExists(bold) ? io.Fonts->AddFontFromFileTTF(bold, baseFontSize_) : nullptr;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // builds the atlas; the GL back end uploads it
  ImGui::StyleColorsDark();
  // Leaves a context that was current before in place; the new one stays current only if there was
  // none.
  ImGui::SetCurrentContext(previous ? previous : context_);

  Engine& e = Engine::instance();
  // Both hooks capture this, so the destructor must remove them while an engine still exists.
  beginHook_ = e.addPhaseHook(FramePhase::GUI, [this] { beginFrame(); }, 0);
  endHook_ = e.addPhaseHook(FramePhase::GUIEnd, [this] { endFrame(); }, 0);
}

GuiSystem::~GuiSystem() {
  if (Engine* e = Engine::tryInstance()) {
    e->removePhaseHook(beginHook_);
    e->removePhaseHook(endHook_);
  }
  ImGui::SetCurrentContext(context_);
  // A frame may still be open here; it is ended without drawing, innermost scopes first, before
  // the context is destroyed.
  if (inFrame_) {
    closeOpenScopes();
    if (rootOpen_) ImGui::End();
    ImGui::EndFrame();
  }
  // The window may be gone already (engine services go down newest first): only what is still
  // there is shut down, and the window's listener list is left alone.
  if (windowAttached_) {
    if (SDL_GL_GetCurrentContext())
      ImGui_ImplOpenGL3_Shutdown();
    else
      Debug::logWarning("GUI: the window closed before the GUI let go of it; its GL objects were not freed");
    if (SDL_WasInit(SDL_INIT_VIDEO)) ImGui_ImplSDL2_Shutdown();
    windowAttached_ = false;
  }
  ImGui::DestroyContext(context_);
}

GuiSystem* GuiSystem::current() {
  Engine* e = Engine::tryInstance();
  return e ? &e->service<GuiSystem>() : nullptr;
}

GuiSystem* GuiSystem::find() {
  Engine* e = Engine::tryInstance();
  return e ? e->findService<GuiSystem>() : nullptr;
}

bool GuiSystem::attachWindow(void* sdlWindow, void* glContext, const char* glslVersion) {
  // An attached GUI keeps its window: a second call returns true without looking at its arguments.
  if (windowAttached_) return true;
  if (!sdlWindow || !glContext) return false;
  ImGui::SetCurrentContext(context_);
  if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext)) {
    Debug::logError("GUI: the SDL2 back end refused the window");
    return false;
  }
  if (!ImGui_ImplOpenGL3_Init(glslVersion)) {
    Debug::logError("GUI: the OpenGL3 back end refused the context");
    // Undoes the SDL2 half, so that neither back end is left running and beginFrame can try again
    // on a later frame.
    ImGui_ImplSDL2_Shutdown();
    return false;
  }
  windowAttached_ = true;
  // Returns true for events the GUI keeps. The flags date from the last endFrame, so an event is
  // judged by the previous frame's controls. Button releases take the default branch and return
  // false, so a press made outside a panel still gets its release over one.
  windowListener_ = Window::addEventListener([this](const void* ev) {
    ImGui::SetCurrentContext(context_);
    const auto* e = static_cast<const SDL_Event*>(ev);
    ImGui_ImplSDL2_ProcessEvent(e);
    // A press on a debug panel, or typing into one of its fields, is not the game's.
    switch (e->type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEWHEEL:
        return wantsPointer_;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_TEXTINPUT:
        return wantsKeyboard_;
      default:
        return false;
    }
  });
  return true;
}

void GuiSystem::detachWindow() {
  if (!windowAttached_) return;
  ImGui::SetCurrentContext(context_);
  if (windowListener_ >= 0) Window::removeEventListener(windowListener_);
  windowListener_ = -1;
  // GL objects can only be freed while the context is still there.
  if (SDL_GL_GetCurrentContext()) ImGui_ImplOpenGL3_Shutdown();
  if (SDL_WasInit(SDL_INIT_VIDEO)) ImGui_ImplSDL2_Shutdown();
  windowAttached_ = false;
}

// Does nothing if ensureFrame already opened the frame, so early GUI calls and the GUI phase share
// it. Attaching and detaching happen before NewFrame, which keeps a whole frame in one mode.
void GuiSystem::beginFrame() {
  if (inFrame_) return;
  ImGui::SetCurrentContext(context_);
  if (!windowAttached_ && Window::isOpen())
    attachWindow(Window::sdlWindow(), Window::glContext(), Window::isContextES() ? "#version 300 es" : "#version 330 core");
  if (windowAttached_ && !Window::isOpen()) detachWindow();
  ImGuiIO& io = ImGui::GetIO();
  // ImGui expects a positive time step; a delta of 0 becomes 0.0001.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  if (windowAttached_) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
  } else {
    // Kept at 1 x 1 or more, so a 0 x 0 screen still gives a usable display size.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height())));
    io.MousePos = ImVec2(mouse_.x, mouse_.y);
    for (int i = 0; i < 3; ++i) io.MouseDown[i] = mouseDown_[i];
    // Queued text is handed over once, then cleared, so it is not typed again next frame.
    if (!pendingText_.empty()) io.AddInputCharactersUTF8(pendingText_.c_str());
    pendingText_.clear();
  }
  ImGui::NewFrame();
  inFrame_ = true;
  rootOpen_ = false;
  // Restarting the count gives the same sequence of GUI calls the same ids, 1, 2, 3 and so on, in
  // every frame.
  idCounter_ = 0;
  // Per frame, as each onGUI pass starts from the plain state.
  matrix = Matrix4x4::identity();
  color = Color::white();
  backgroundColor = Color::white();
  enabled = true;
}

bool GuiSystem::ensureFrame() {
  if (!inFrame_) beginFrame();
  return inFrame_;
}

bool GuiSystem::beginCalls() {
  if (!ensureFrame()) return false;
  ImGui::SetCurrentContext(context_);
  // Opened by the first GUI call of a frame; later calls find rootOpen_ set and draw into the same
  // window.
  if (!rootOpen_) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##hm_gui", nullptr, flags);
    // Matches the two pushes above. Popping right after Begin limits the zero padding and border
    // to the root window.
    ImGui::PopStyleVar(2);
    rootOpen_ = true;
  }
  return true;
}

// Searches from the innermost scope outwards, passing over groups and layout scroll views. In a
// Horizontal inside an Area whose origin is (100, 50) the result is (100, 50).
Vector2 GuiSystem::origin() const {
  for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
    if (it->kind == ScopeKind::ScrollView || it->kind == ScopeKind::Area) return it->origin;
  return Vector2::zero();
}

void GuiSystem::beforeLayoutItem() {
  if (scopes_.empty()) return;
  Scope& s = scopes_.back();
  // ImGui starts a new line for each item by default. With three items in a horizontal group,
  // SameLine runs before the second and third only.
  if (s.kind == ScopeKind::Horizontal && !s.firstItem) ImGui::SameLine();
  s.firstItem = false;
}

// Pops innermost first, because ImGui wants its End calls in reverse order: an Area holding a
// Vertical gets EndGroup, then EndChild.
void GuiSystem::closeOpenScopes() {
  if (scopes_.empty()) return;
  Debug::logWarning("GUI: " + std::to_string(scopes_.size()) + " Begin call(s) had no matching End this frame; closed");
  while (!scopes_.empty()) {
    const ScopeKind k = scopes_.back().kind;
    scopes_.pop_back();
    if (k == ScopeKind::Horizontal || k == ScopeKind::Vertical)
      ImGui::EndGroup();
    else
      ImGui::EndChild();
  }
}

void GuiSystem::endFrame() {
  if (!inFrame_) return;
  ImGui::SetCurrentContext(context_);
  closeOpenScopes();
  if (rootOpen_) ImGui::End();
  rootOpen_ = false;
  // Asks about items rather than io.WantCaptureMouse, which the full-screen root window would turn
  // on wherever the pointer is.
  wantsPointer_ = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
  wantsKeyboard_ = ImGui::GetIO().WantTextInput;
  if (windowAttached_) {
    // Render ends the ImGui frame itself, so EndFrame is called only in the headless branch.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  } else {
    ImGui::EndFrame();
  }
  inFrame_ = false;
  ++frames_;
}

void GuiSystem::setMousePosition(Vector2 p) { mouse_ = p; }

void GuiSystem::setMouseButton(int button, bool down) {
  if (button >= 0 && button < 3) mouseDown_[button] = down;
}

void GuiSystem::addInputCharacters(const std::string& utf8) { pendingText_ += utf8; }

}  // namespace hm

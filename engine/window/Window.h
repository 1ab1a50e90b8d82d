#pragma once
#include <functional>
#include <string>

namespace hm {

struct WindowOptions {
  std::string title = "Hollow March";
  // Landscape 1280x720 unless portrait is asked for (then the long side is the height).
  int width = 1280;
  int height = 720;
  bool portrait = false;
  bool resizable = true;
  bool vsync = true;
  bool fullscreen = false;
  // Try an OpenGL ES 3.0 context first: runs the phone's shader dialect on a desktop.
  bool preferES = false;
};

// The game's real window: an SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0, or a
// 3.3 compatibility context, where that is all there is). Opening it puts the OpenGL back end
// into the render system and joins the frame's Input phase, where pending window events become
// input state and application messages (focus, pause, quit). Everything here works on the
// running engine; without an open window every call does nothing.
//
// A frame with a window: engine.step() (pumps events, updates, renders), then Window::present().
class Window {
 public:
  // Whether a window can be shown: a display is there (DISPLAY or WAYLAND_DISPLAY on Linux), or
  // SDL_VIDEODRIVER names a driver that renders without one ("offscreen"). "dummy" cannot.
  static bool displayAvailable();
  // False (logged, nothing left open) when no window or no usable GL context can be made; the
  // render system keeps the null back end then.
  static bool open(const WindowOptions& options = {});
  static bool isOpen();
  // Reads every pending window event. Called by the Input phase; callable directly.
  static void pumpEvents();
  // Shows the frame, then waits as Application::targetFrameRate asks.
  static void present();
  // Gives the render system its null back end back and closes the window.
  static void close();

  static void setFullscreen(bool fullscreen);
  static bool fullscreen();
  static void toggleFullscreen();
  // "OpenGL 3.3 core: llvmpipe ...", empty when closed.
  static std::string contextDescription();
  static bool isContextES();

  // For layers that talk to SDL themselves (the debug GUI's back end): the SDL_Window* and
  // SDL_GLContext, null when closed.
  static void* sdlWindow();
  static void* glContext();
  // Sees every SDL event (a const SDL_Event*) before the window handles it; returning true keeps
  // it from the game's input (a click on a debug panel). Returns an id for removeEventListener.
  using EventListener = std::function<bool(const void* sdlEvent)>;
  static int addEventListener(EventListener listener);
  static void removeEventListener(int id);
};

}  // namespace hm

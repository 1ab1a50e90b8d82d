/*
 * Opens the SDL window and its OpenGL context, then carries events in and finished frames out. The
 * state sits in one WindowState service on the running engine, and the static Window functions
 * that need it look it up and forward to it. Opening tries several kinds of context, hands the GL
 * back end to the render system and hooks pump() into the Input phase, where SDL events become
 * input events and pause, focus or quit messages. present() comes after the frame is drawn and
 * also paces the loop. Closing releases GL objects before their context.
 */
#include "engine/window/Window.h"

#include "engine/gui/GuiSystem.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#define HM_PIN_GL_LIBRARIES 1
#endif

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

#if defined(HM_PIN_GL_LIBRARIES)
// Mesa's drivers keep a few allocations for the life of the process. The sanitizer build reports
// them as leaks at exit, and once the driver is unloaded it cannot even name them; keep the
// libraries loaded (see pinLoadedLibraries) and leave their allocations out of the report.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri\nleak:kms_swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libGLX_mesa\nleak:libEGL_mesa\n"
         "leak:libglapi\nleak:libdrm\nleak:libX11\nleak:libxcb\nleak:libwayland\nleak:libdbus\n";
}
#endif

namespace hm {

namespace {

#if defined(HM_PIN_GL_LIBRARIES)
// Visits the objects the process has loaded and reopens each named one. RTLD_NOLOAD brings in
// nothing new, and RTLD_NODELETE keeps the library mapped even after its last dlclose. It has to
// run once a context exists, because the driver is loaded by then.
void pinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#endif

// The three ranges are offsets from their first key, so SDLK_c gives KeyCode::A + 2. This relies
// on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps and in order. A key with
// no mapping gives None, which pump() does not post.
KeyCode keyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, while the result has right as 1 and middle
// as 2, so subtracting one would swap them. Other buttons give -1, and pump() drops them.
int mouseButtonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The per-engine window: SDL resources and the hooks into the frame.
class WindowState : public EngineService {
 public:
  ~WindowState() override { close(); }

  bool open(const WindowOptions& o);
  void close();
  void pump();
  void present();
  void setFullscreen(bool on);

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // close() leaves this list alone, so listeners can be added before open() and carry over to a
  // later window.
  std::vector<std::pair<int, Window::EventListener>> listeners;
  int nextListener = 0;
  bool fullscreen = false;
  bool es = false;
  std::string description;

 private:
  bool tryContext(const WindowOptions& o, int w, int h, int profile, int major, int minor);
  void syncScreenSize();
  Vector2 toScreen(float x, float y) const;
  int fingerIndex(SDL_FingerID id, bool create);
  void releaseFinger(SDL_FingerID id);

  bool videoInit_ = false;
  int hookId_ = 0;
  int resolutionListener_ = 0;
  bool minimized_ = false;
  bool backgrounded_ = false;
  int appliedSwap_ = -1;
  std::unordered_map<SDL_FingerID, int> fingers_;
  SDL_Sensor* gyro_ = nullptr;
  Quaternion attitude_ = Quaternion::identity();
  Uint64 lastGyro_ = 0;
  std::chrono::steady_clock::time_point nextFrame_{};
};

// Null when no engine is running. Only open and addEventListener pass true, as they have something
// to store; the other callers pass false, so that asking does not create the service.
WindowState* state(bool create) {
  Engine* e = Engine::tryInstance();
  if (!e) return nullptr;
  return create ? &e->service<WindowState>() : e->findService<WindowState>();
}

// Makes a window and context of one kind. SDL uses the GL attributes when it creates the window,
// so each attempt sets them first and builds a new window. On failure window and context are both
// null again; on success both are set and the context is current, ready for the back end's GL
// calls.
bool WindowState::tryContext(const WindowOptions& o, int w, int h, int profile, int major, int minor) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The frame is drawn offscreen with its own depth buffer; the window only shows it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) return false;
  context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  return true;
}

// With a window already open this returns true and ignores the new options.
bool WindowState::open(const WindowOptions& o) {
  if (window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::logError(std::string("Cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  videoInit_ = true;
  int w = o.width > 0 ? o.width : 1280, h = o.height > 0 ? o.height : 720;
  // Swaps the sides when the shape does not match the orientation: portrait with 1280x720 gives
  // 720x1280, and landscape with 720x1280 gives 1280x720.
  if (o.portrait == (w > h)) std::swap(w, h);

  struct Attempt {
    int profile, major, minor;
    const char* name;
  };
  std::vector<Attempt> attempts = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "3.3 core"},
                                   {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "ES 3.0"},
                                   {SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 3, 3, "3.3 compatibility"}};
  if (o.preferES) std::swap(attempts[0], attempts[1]);
  std::string failures;
  std::unique_ptr<GLRenderBackend> backend;
  for (const Attempt& a : attempts) {
    if (!tryContext(o, w, h, a.profile, a.major, a.minor)) {
      failures += std::string(" ") + a.name + ": " + SDL_GetError() + ";";
      continue;
    }
    backend = std::make_unique<GLRenderBackend>();
    if (backend->ok()) {
      description = std::string("OpenGL ") + a.name + ": " + backend->versionString() + ", " + backend->rendererString();
      if (a.profile != SDL_GL_CONTEXT_PROFILE_CORE && !o.preferES)
        Debug::logWarning(std::string("No OpenGL 3.3 core context; using ") + a.name);
      break;
    }
    failures += std::string(" ") + a.name + ": " + backend->error() + ";";
    Debug::logWarning(std::string("An OpenGL ") + a.name + " context was made but is unusable: " + backend->error());
    // The back end goes first, while its context still exists. The window goes too, since the next
    // attempt needs one made with other attributes.
    backend.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
  }
  if (!backend) {
    Debug::logError("Cannot open a window with a usable OpenGL context (video driver " +
                    std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + "):" + failures);
    close();
    return false;
  }
#if defined(HM_PIN_GL_LIBRARIES)
  pinLoadedLibraries();
#endif
  es = backend->isES();
  fullscreen = o.fullscreen;
  appliedSwap_ = o.vsync ? 1 : 0;
  QualitySettings::setVSyncCount(appliedSwap_);
  // Some drivers (offscreen) cannot sync; that is not an error worth stopping for.
  if (SDL_GL_SetSwapInterval(appliedSwap_) != 0 && o.vsync) HM_LOG("Vertical sync is not available here");

  // Has to come before the move below, which leaves backend empty.
  SystemInfo::setGraphicsDeviceName(backend->rendererString());
  if (auto* rs = RenderSystem::current()) rs->setBackend(std::move(backend));
  Screen::setFullScreen(fullscreen);
  Screen::setOrientation(o.portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::setDpi(ddpi);
  syncScreenSize();
  // Serves resolution requests made through Screen. The requested size is used only in windowed
  // mode. The last call reports the size really obtained, which may differ from the request. This
  // callback and the Input hook below both hold this, so close() must remove them.
  resolutionListener_ = Screen::resolutionRequested().add([this](int rw, int rh, bool fs) {
    if (!window) return;
    setFullscreen(fs);
    if (!fs) SDL_SetWindowSize(window, rw, rh);
    syncScreenSize();
  });

  if (auto* in = InputSystem::current()) in->touchSupported = SDL_GetNumTouchDevices() > 0;
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors() && !gyro_; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) gyro_ = SDL_SensorOpen(i);
    if (auto* in = InputSystem::current(); in && gyro_) in->gyro().enabled = true;
  }
  if (Engine* e = Engine::tryInstance()) hookId_ = e->addPhaseHook(FramePhase::Input, [this] { pump(); }, -100);
  Debug::log("Window " + std::to_string(w) + "x" + std::to_string(h) + " on " + SDL_GetCurrentVideoDriver() + ", " +
             description);
  return true;
}

// Releases in order of dependency: the callbacks that hold this, the back end, the context, the
// window, and last SDL's video subsystem. Handles are cleared once released, so this can run after
// a failed open(), or from the destructor after an explicit close().
void WindowState::close() {
  if (hookId_) {
    if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hookId_);
    hookId_ = 0;
  }
  if (resolutionListener_) {
    Screen::resolutionRequested().removeById(resolutionListener_);
    resolutionListener_ = 0;
  }
  // The GL back end frees its buffers now, while its context still exists.
  if (context)
    if (auto* rs = RenderSystem::existing()) rs->setBackend(nullptr);
  if (gyro_) {
    SDL_SensorClose(gyro_);
    gyro_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  description.clear();
  if (videoInit_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
  }
}

// Screen is given drawable pixels, which on a high-density display can exceed the window's own
// size. A zero size is ignored and the last good one stands.
void WindowState::syncScreenSize() {
  if (!window) return;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  if (dw > 0 && dh > 0) Screen::setSize(dw, dh);
}

// Converts window coordinates to drawable pixels. With a 1280x720 window and a 2560x1440 drawable,
// (100, 50) scales to (200, 100) and flips to (200, 1340). A window side of zero uses scale 1
// instead of dividing by it.
Vector2 WindowState::toScreen(float x, float y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
  // SDL counts from the top; the game counts from the bottom.
  return {x * sx, static_cast<float>(dh) - y * sy};
}

// Gives the touch number of an SDL finger, or -1 when it is unknown and create is false. pump()
// creates only on finger down, so a move or lift without a known beginning is dropped.
int WindowState::fingerIndex(SDL_FingerID id, bool create) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest free number, as phones report fingers.
  int n = 0;
  // Tries 0, 1, 2 and so on until no held finger has the number. With 0 and 2 held, 1 is free and
  // the new finger gets it; the break leaves before n is raised again.
  for (bool used = true; used; ++n) {
    used = false;
    for (auto& [k, v] : fingers_) used |= v == n;
    if (!used) break;
  }
  fingers_[id] = n;
  return n;
}

void WindowState::releaseFinger(SDL_FingerID id) { fingers_.erase(id); }

// The flag and Screen change only after SDL has accepted the switch, so a refused one leaves both
// describing the mode still in force.
void WindowState::setFullscreen(bool on) {
  if (!window || on == fullscreen) return;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::logWarning(std::string("Cannot switch full screen: ") + SDL_GetError());
    return;
  }
  fullscreen = on;
  Screen::setFullScreen(on);
  syncScreenSize();
}

// Drains SDL's queue. Each event goes to the listeners first and then, unless taken, to the
// switch. Without an input system the input events are dropped, but window and application events
// still work.
void WindowState::pump() {
  if (!window) return;
  InputSystem* in = InputSystem::current();
  Engine* engine = Engine::tryInstance();
  auto setPaused = [&](bool paused) {
    if (engine) engine->sendApplicationPause(paused);
  };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    bool taken = false;
    auto snapshot = listeners;  // a listener may remove itself
    for (auto& [id, fn] : snapshot) {
      try {
        // Using |= calls each listener even when an earlier one has taken the event. One that
        // throws is logged and counts as not having taken it.
        taken |= fn(&ev);
      } catch (const std::exception& e) {
        Debug::logException(e);
      }
    }
    // Input taken by another layer; window and application events still count.
    if (taken && ev.type != SDL_QUIT && ev.type != SDL_WINDOWEVENT && ev.type != SDL_APP_WILLENTERBACKGROUND &&
        ev.type != SDL_APP_DIDENTERFOREGROUND && ev.type != SDL_APP_TERMINATING)
      continue;
    switch (ev.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: Application::quit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
        // The flag lets a pause or resume out only on a change, so a repeated event sends no
        // second message. Minimising below works the same way with its own flag.
        if (!backgrounded_) {
          backgrounded_ = true;
          setPaused(true);
        }
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (backgrounded_) {
          backgrounded_ = false;
          setPaused(false);
        }
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (Application::isFocused() != focused) {
              Application::setFocused(focused);
              if (engine) engine->sendApplicationFocus(focused);
            }
            break;
          }
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimized_) {
              minimized_ = true;
              setPaused(true);
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) {
              minimized_ = false;
              setPaused(false);
            }
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: syncScreenSize(); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Holding a key gives the game one down event. The test stands before the full-screen
        // shortcut, so holding F11 switches once.
        if (ev.key.repeat) break;
        const SDL_Keycode sym = ev.key.keysym.sym;
        const bool down = ev.type == SDL_KEYDOWN;
        // The press that switches full screen is not posted to the game. Only the press is tested,
        // or the release would switch straight back.
        if (down && (sym == SDLK_F11 || (sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))) {
          setFullscreen(!fullscreen);
          break;
        }
        const KeyCode k = keyFromSdl(sym);
        if (in && k != KeyCode::None) in->post(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
        break;
      }
      case SDL_TEXTINPUT:
        if (in) {
          InputEvent e;
          e.type = InputEvent::Type::Text;
          e.text = ev.text.text;
          in->post(e);
        }
        break;
      case SDL_MOUSEMOTION:
        if (in) in->post(InputEvent::mouseMove(toScreen(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y))));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int b = mouseButtonFromSdl(ev.button.button);
        if (!in || b < 0) break;
        InputEvent e = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(b) : InputEvent::mouseUp(b);
        e.position = toScreen(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        e.hasPosition = true;
        in->post(e);
        break;
      }
      case SDL_MOUSEWHEEL:
        if (in) {
          InputEvent e;
          e.type = InputEvent::Type::Scroll;
          e.scroll = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
          in->post(e);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!in) break;
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // SDL gives touches as fractions counted from the top, so they do not go through
        // toScreen(). A y of 0.25 on a drawable 720 high gives 0.75 * 720 = 540 from the bottom.
        const Vector2 p{ev.tfinger.x * static_cast<float>(dw), (1.0f - ev.tfinger.y) * static_cast<float>(dh)};
        const int id = fingerIndex(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (ev.type == SDL_FINGERDOWN) {
          in->touchSupported = true;
          in->post(InputEvent::touchBegin(id, p));
        } else if (ev.type == SDL_FINGERMOTION) {
          in->post(InputEvent::touchMove(id, p));
        } else {
          in->post(InputEvent::touchEnd(id, p));
          releaseFinger(ev.tfinger.fingerId);
        }
        break;
      }
      case SDL_SENSORUPDATE:
        if (in && gyro_ && ev.sensor.which == SDL_SensorGetInstanceID(gyro_)) {
          const Uint64 now = SDL_GetPerformanceCounter();
          // Seconds since the previous sample; the first sample has none before it and gets 0,
          // which skips the integration.
          const float dt = lastGyro_ ? static_cast<float>(now - lastGyro_) / static_cast<float>(SDL_GetPerformanceFrequency()) : 0;
          lastGyro_ = now;
          Vector3 rate{ev.sensor.data[0], ev.sensor.data[1], ev.sensor.data[2]};
          const float speed = rate.magnitude();
          // Adds this sample's turn to the attitude. The rate is in radians per second, so 1 rad/s
          // over 0.01 s is 0.01 rad, about 0.57 degrees. A speed near zero is skipped because rate
          // / speed would have no usable axis, and a gap of half a second or more because one
          // sample cannot stand for that long. Normalising keeps rounding errors from building up.
          if (speed > 1e-6f && dt > 0 && dt < 0.5f)
            attitude_ = (attitude_ * Quaternion::angleAxis(speed * dt * Mathf::Rad2Deg, rate / speed)).normalized();
          InputEvent e;
          e.type = InputEvent::Type::Gyro;
          e.rotationRate = rate;
          e.attitude = attitude_;
          in->post(e);
        }
        break;
      default: break;
    }
  }
}

void WindowState::present() {
  if (!window) return;
  // The quality setting may change between frames, so it is compared here and passed to SDL only
  // when it differs. A count above zero means interval 1.
  if (const int swap = QualitySettings::vSyncCount() > 0 ? 1 : 0; swap != appliedSwap_) {
    appliedSwap_ = swap;
    SDL_GL_SetSwapInterval(swap);
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  if (auto* rs = RenderSystem::existing()) rs->backend().present(dw, dh);
  SDL_GL_SwapWindow(window);
  const int fps = Application::targetFrameRate();
  // Each deadline is the previous one plus a period, so small delays even out. At 60 fps a period
  // is about 16.7 ms, and a frame that ends 5 ms late waits only 11.7 ms for the next deadline.
  // Four periods behind, about 67 ms, the schedule restarts from now. A target of zero or less
  // does not wait.
  if (fps > 0) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto now = clock::now();
    if (nextFrame_ <= now - period * 4) nextFrame_ = now;  // fell far behind: do not race to catch up
    nextFrame_ += period;
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
  }
}

}  // namespace

// Settles what it can from the environment, then asks SDL. A driver set to dummy or offscreen
// decides at once, and on desktop Linux with no driver set, the lack of both display variables
// means no. Otherwise video is started briefly to see which driver SDL picks.
bool Window::displayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) {
    const std::string d = driver;
    if (d == "dummy") return false;
    if (d == "offscreen") return true;
  }
#if defined(__linux__) && !defined(__ANDROID__)
  else {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string n = name ? name : "";
  // SDL counts subsystem starts, so this undoes only the start above and leaves an open window's
  // video running. The driver name is copied before it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Fallen back to a driver with nothing to show on: no display.
  return !n.empty() && n != "dummy" && (n != "offscreen" || (driver && *driver));
}

bool Window::open(const WindowOptions& options) {
  WindowState* s = state(true);
  if (!s) {
    Debug::logError("Window::open: no engine is running");
    return false;
  }
  return s->open(options);
}

bool Window::isOpen() {
  WindowState* s = state(false);
  return s && s->window;
}

void Window::pumpEvents() {
  if (WindowState* s = state(false)) s->pump();
}

void Window::present() {
  if (WindowState* s = state(false)) s->present();
}

void Window::close() {
  // The debug GUI owns GL objects of this context: it lets go before the context does.
  if (auto* gui = GuiSystem::find()) gui->detachWindow();
  if (WindowState* s = state(false)) s->close();
}

void Window::setFullscreen(bool on) {
  if (WindowState* s = state(false)) s->setFullscreen(on);
}

bool Window::fullscreen() {
  WindowState* s = state(false);
  return s && s->fullscreen;
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen()); }

std::string Window::contextDescription() {
  WindowState* s = state(false);
  return s ? s->description : std::string();
}

// es keeps its value after close(), hence the test for a window.
bool Window::isContextES() {
  WindowState* s = state(false);
  return s && s->window && s->es;
}

void* Window::sdlWindow() {
  WindowState* s = state(false);
  return s ? s->window : nullptr;
}

void* Window::glContext() {
  WindowState* s = state(false);
  return s ? s->context : nullptr;
}

// Works before a window is open. Ids start at 1, so 0 can mean that no engine was there to hold
// the listener.
int Window::addEventListener(EventListener listener) {
  WindowState* s = state(true);
  if (!s) return 0;
  s->listeners.emplace_back(++s->nextListener, std::move(listener));
  return s->nextListener;
}

// An unknown id removes nothing. When called from a listener, the change counts from the next
// event, since the current one goes through a copy of the list.
void Window::removeEventListener(int id) {
  if (WindowState* s = state(false)) std::erase_if(s->listeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace hm

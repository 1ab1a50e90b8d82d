/*
 * Sets up frame rate, window size and debug keys on desktop players, and does nothing but hold the
 * single instance elsewhere. awake decides both questions, desktop or not and instance or
 * duplicate, and start and update return at once unless both hold. The console commands are static
 * and work through the engine's global settings, so they need no live object. The list of UI
 * cameras is kept between key presses.
 */
#include "game/devtools/GeneralController.h"

#include <cerrno>
#include <climits>
#include <optional>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/QualitySettings.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/core/PersistentInstance.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game {

namespace {

Ref<GeneralController> g_instance;

// Accepts a number only if it fills the whole trimmed text: " 60 " gives 60, while "60fps" and an
// empty text give none.
std::optional<int> wholeNumber(const std::string& text) {
    const std::string t = Strings::trim(text);
    if (t.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(t.c_str(), &end, 10);
    // long can be wider than int, so the int limits are checked separately from ERANGE before the
    // cast.
    if (end == t.c_str() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

GeneralController* GeneralController::Instance() { return g_instance.get(); }

bool GeneralController::isDesktopPlayer() {
    switch (Application::platform()) {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::OSXPlayer: return true;
    default: return false;
    }
}

void GeneralController::awake() {
    _isWindowsPlayer = isDesktopPlayer();
    _isInstance = claimPersistentInstance(g_instance, this);
    // A duplicate stops here, so the commands are registered by the claiming instance alone.
    if (!_isInstance) return;
    if (!_isWindowsPlayer) return;
    ConsoleCommandManager::RegisterConsoleCommand(
        "res", ConsoleCommandManager::Handler([](const std::string& a) { (void)SetResolution(a); }), "Sets resolution");
    ConsoleCommandManager::RegisterConsoleCommand("framerate", ConsoleCommandManager::Handler(&SetFramerate),
                                                  "Sets target framerate");
}

void GeneralController::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real instance.
    if (_isInstance && g_instance.get() == this) g_instance = nullptr;
}

void GeneralController::start() {
    if (!_isInstance || !_isWindowsPlayer) return;
    Application::setTargetFrameRate(kDefaultFramerate);
    // Vertical sync is switched off so that the target frame rate, not the display, sets the pace.
    QualitySettings::setVSyncCount(0);
}

void GeneralController::update() {
    if (!_isInstance || !_isWindowsPlayer) return;
    if (Input::getKeyDown(KeyCode::F2) && SceneManager::getActiveScene().name().find("Game") != std::string::npos)
        ToggleUI();
    if (Input::getKeyDown(KeyCode::F3)) {
        _paused = !_paused;
        Time::setTimeScale(_paused ? 0.0f : 1.0f);
    }
}

bool GeneralController::SetResolution(const std::string& x) {
    std::vector<std::string> parts;
    // Empty parts come from repeated spaces and are dropped, so "1280  720" still gives two
    // numbers. Words after the second are ignored.
    for (const std::string& part : Strings::split(x, ' '))
        if (!part.empty()) parts.push_back(part);
    const std::optional<int> width = parts.size() >= 2 ? wholeNumber(parts[0]) : std::nullopt;
    const std::optional<int> height = parts.size() >= 2 ? wholeNumber(parts[1]) : std::nullopt;
    if (!width || !height || *width <= 0 || *height <= 0) {
        Debug::logError("res: '" + x + "' is not a width and a height");
        return false;
    }
    Screen::setResolution(*width, *height, false);
    return true;
}

void GeneralController::SetFramerate(const std::string& rate) {
    Application::setTargetFrameRate(wholeNumber(rate).value_or(kDefaultFramerate));
}

// Flips the cameras remembered from the last search, so a second press brings back the same ones.
// A new search is made only when none of them exists any more, as after a scene change.
void GeneralController::ToggleUI() {
    bool anyLeft = false;
    for (const Ref<Camera>& camera : _uiCam) anyLeft = anyLeft || camera.get();
    if (!anyLeft) {
        _uiCam.clear();
        // The UI cameras are those that leave out layer 31; one that draws every layer is a world camera.
        for (Camera* camera : findObjectsOfType<Camera>())
            if (camera->cullingMask >= 0) _uiCam.emplace_back(camera);
    }
    for (const Ref<Camera>& ref : _uiCam)
        if (Camera* camera = ref.get()) camera->setEnabled(!camera->enabled());
}

} // namespace hm::game

#include "engine/app/Screen.h"

#include "engine/app/Debug.h"

#include <optional>
#include <string>

namespace hm {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 160;
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::optional<Rect> safeArea;
    int requestedWidth = 1280;
    int requestedHeight = 720;
    Event<int, int, bool> requested;
};

// Main-thread only, like everything the window back end touches.
ScreenState& state() {
    static ScreenState* s = new ScreenState();
    return *s;
}

} // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
bool Screen::fullScreen() { return state().fullScreen; }
ScreenOrientation Screen::orientation() { return state().orientation; }
int Screen::sleepTimeout() { return state().sleepTimeout; }

Rect Screen::safeArea() {
    auto& s = state();
    if (s.safeArea) return *s.safeArea;
    return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::logError("Screen.setResolution: refusing " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    auto& s = state();
    s.requestedWidth = width;
    s.requestedHeight = height;
    if (s.requested.count() == 0) {
        s.width = width;
        s.height = height;
        s.fullScreen = fullScreen;
        return;
    }
    s.requested.invoke(width, height, fullScreen);
}

Event<int, int, bool>& Screen::resolutionRequested() { return state().requested; }
int Screen::requestedWidth() { return state().requestedWidth; }
int Screen::requestedHeight() { return state().requestedHeight; }

void Screen::setSize(int width, int height) {
    auto& s = state();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

void Screen::setDpi(float dpi) { state().dpi = dpi > 0 ? dpi : 160; }
void Screen::setFullScreen(bool fullScreen) { state().fullScreen = fullScreen; }
void Screen::setOrientation(ScreenOrientation o) { state().orientation = o; }
void Screen::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }
void Screen::setSafeArea(const Rect& area) { state().safeArea = area; }
void Screen::clearSafeArea() { state().safeArea.reset(); }

void Screen::resetForTests() {
    auto& s = state();
    s.width = 1280;
    s.height = 720;
    s.dpi = 160;
    s.fullScreen = false;
    s.orientation = ScreenOrientation::LandscapeLeft;
    s.sleepTimeout = SleepTimeout::SystemSetting;
    s.safeArea.reset();
    s.requestedWidth = 1280;
    s.requestedHeight = 720;
    s.requested.clear();
}

} // namespace hm

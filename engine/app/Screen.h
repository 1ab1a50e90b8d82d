#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace hm {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The game's view of the screen. The window back end reports the real size
// with setSize and listens to resolutionRequested; headless runs keep the
// defaults (1280x720, 160 dpi) or whatever a test sets.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static ScreenOrientation orientation();
    static int sleepTimeout();
    // Full screen unless set (a phone's notch area is set by its back end).
    static Rect safeArea();

    // A request: recorded and raised to the back end. With no back end listening
    // the size takes effect at once. Sizes below 1 are refused and logged.
    static void setResolution(int width, int height, bool fullScreen);
    static Event<int, int, bool>& resolutionRequested();
    static int requestedWidth();
    static int requestedHeight();

    // Back-end side: what the window really is.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setFullScreen(bool fullScreen);
    static void setOrientation(ScreenOrientation o);
    static void setSleepTimeout(int timeout);
    static void setSafeArea(const Rect& area);
    static void clearSafeArea();

    static void resetForTests();
};

} // namespace hm

#pragma once

#include <optional>
#include <string>

namespace hm::game {

// Chooses one of three quality levels from the graphics processor's name and applies it: target
// frame rate, planet effects, screen resolution, shader variant and the engine's quality level.
class QualityManager {
public:
    QualityManager() = delete;

    static constexpr int SCREEN_MULTIPLIER = 2;
    static constexpr int LOW_QUALITY = 0;
    static constexpr int MED_QUALITY = 1;
    static constexpr int HIGH_QUALITY = 2;

    // Chooses and applies the level again; records the real screen size on the first call.
    static void CalculateQualitySettings();
    static int GetSelectedQuality() { return selectedQuality; }
    static void SetQualitySettings(int level);
    // Halves the resolution of a wide screen: automatically once per process, or again on every
    // console request.
    static void SetLowResolution(bool fromConsoleCommand);
    static void SetLowQuality();
    static void SetMidQuality();
    static void SetHighQuality();
    static void TurnOffSpecialEffectsOnPlanet();
    static void DisableFancyShaders();
    // The real screen size, halved at the low level on screens wider than 1280 pixels.
    static int GetScreenWidth();
    static int GetScreenHeight();
    static void CheckDataAboutRealScreenSize();

    // The level for a graphics device name.
    static int CalculateQualityLevelAdroid(const std::string& graphicsDeviceName);
    // All decimal digits of the name joined into one number; none without digits or when the
    // number does not fit.
    static std::optional<int> numberInName(const std::string& name);
    // Whether the city's meshes should be merged on this device (enough memory for it).
    static bool ShouldMergeMeshes();

    // A fresh process (tests).
    static void resetForTests();

private:
    static inline int selectedQuality = HIGH_QUALITY;
    static inline int realWidthInPixels = 0;
    static inline int realHeightInPixels = 0;
    static inline int widthInPixels = 0;
    static inline int heightInPixels = 0;
    static inline bool isScreenRealResolutionChecked = false;
};

} // namespace hm::game

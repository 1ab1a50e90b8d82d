/*
 * Turns the graphics device name into a level from 0 to 2 and applies it. CalculateQualitySettings
 * records the real screen size once, reads the level from the name, applies it and then decides on
 * mesh merging. The size must be recorded first, because SetLowResolution compares the current
 * screen with it to tell whether it was already halved. All state is static and so shared by the
 * whole process.
 */
#include "game/services/QualityManager.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/text/Strings.h"
#include "game/citymap/MeshCombine.h"

namespace hm::game {

void QualityManager::CalculateQualitySettings() {
    if (!isScreenRealResolutionChecked) CheckDataAboutRealScreenSize();
    selectedQuality = CalculateQualityLevelAdroid(SystemInfo::graphicsDeviceName());
    SetQualitySettings(selectedQuality);
    // Merged city meshes cost memory up front; small devices draw the pieces as they are.
    MeshCombine::MergingEnabled = ShouldMergeMeshes();
}

void QualityManager::CheckDataAboutRealScreenSize() {
    realWidthInPixels = widthInPixels = Screen::width();
    realHeightInPixels = heightInPixels = Screen::height();
    isScreenRealResolutionChecked = true;
}

std::optional<int> QualityManager::numberInName(const std::string& name) {
    std::int64_t n = 0;
    bool any = false;
    for (char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        any = true;
        n = n * 10 + (c - '0');
        // Checking after each digit keeps n within int range before the next multiplication, so
        // the 64-bit value cannot overflow.
        if (n > std::numeric_limits<int>::max()) return std::nullopt;
    }
    if (!any) return std::nullopt;
    return static_cast<int>(n);
}

int QualityManager::CalculateQualityLevelAdroid(const std::string& graphicsDeviceName) {
    const std::string name = Strings::toLower(graphicsDeviceName);
    auto number = numberInName(name);
    if (name.find("adreno") != std::string::npos) {
        // A vendor name without a usable model number gets the safe level.
        if (!number) return LOW_QUALITY;
        const int n = *number;
        // "Adreno (TM) 330" gives 330 and the medium level; 530 passes both tests and gets the
        // high one.
        if (n <= 320 || n == 405) return LOW_QUALITY;
        if (n == 330 || (n >= 406 && n <= 417) || (n >= 505 && n <= 510)) return MED_QUALITY;
        return HIGH_QUALITY;
    }
    if (name.find("mali") != std::string::npos) {
        if (!number) return LOW_QUALITY;
        const int n = *number;
        // The name is lower-case by now, so this separates names like Mali-G71 from Mali-T760,
        // whose numbers follow different scales: 71 is high here, while 760 is high by the exact
        // test below.
        if (name.find('g') != std::string::npos) {
            if (n > 70) return HIGH_QUALITY;
            if (n >= 51) return MED_QUALITY;
            return LOW_QUALITY;
        }
        if (n == 760 || n >= 830) return HIGH_QUALITY;
        if (n >= 622 && n <= 720) return MED_QUALITY;
        return LOW_QUALITY;
    }
    if (name.find("nvidia") != std::string::npos)
        return name.find("tegra") != std::string::npos ? HIGH_QUALITY : MED_QUALITY;
    return LOW_QUALITY;
}

void QualityManager::SetQualitySettings(int level) {
    selectedQuality = level;
    // A level other than low or high gets the medium setup, yet the engine still receives the
    // number as given.
    if (level == LOW_QUALITY) SetLowQuality();
    else if (level == HIGH_QUALITY) SetHighQuality();
    else SetMidQuality();
    QualitySettings::setQualityLevel(level, true);
}

void QualityManager::SetLowQuality() {
    Application::setTargetFrameRate(25);
    TurnOffSpecialEffectsOnPlanet();
    SetLowResolution(false);
    DisableFancyShaders();
}

void QualityManager::SetMidQuality() {
    Application::setTargetFrameRate(30);
    // Resolution and shader keywords are left as they are at this level.
    TurnOffSpecialEffectsOnPlanet();
}

void QualityManager::SetHighQuality() { Application::setTargetFrameRate(30); }

void QualityManager::TurnOffSpecialEffectsOnPlanet() {
    if (GameObject* fx = GameObject::findWithTag("Planet_FX")) fx->setActive(false);
}

void QualityManager::DisableFancyShaders() {
    Shader::disableKeyword("FANCY_ON");
    Shader::enableKeyword("FANCY_OFF");
}

void QualityManager::SetLowResolution(bool fromConsoleCommand) {
    widthInPixels = Screen::width();
    heightInPixels = Screen::height();
    if (widthInPixels < 1441) return;
    // After one halving the current size differs from the real one, so automatic calls stop here.
    // A console request goes on while the width is at least 1441: 2960 becomes 1480, then 740.
    if ((widthInPixels == realWidthInPixels && heightInPixels == realHeightInPixels) || fromConsoleCommand)
        Screen::setResolution(widthInPixels / 2, heightInPixels / 2, true);
}

int QualityManager::GetScreenWidth() {
    if (selectedQuality == LOW_QUALITY && realWidthInPixels > 1280) return realWidthInPixels / SCREEN_MULTIPLIER;
    return realWidthInPixels;
}

int QualityManager::GetScreenHeight() {
    // The width decides for the height too, so both are halved together: 1920 by 1080 is reported
    // as 960 by 540.
    if (selectedQuality == LOW_QUALITY && realWidthInPixels > 1280) return realHeightInPixels / SCREEN_MULTIPLIER;
    return realHeightInPixels;
}

bool QualityManager::ShouldMergeMeshes() { return SystemInfo::systemMemorySize() > 1599; }

void QualityManager::resetForTests() {
    selectedQuality = HIGH_QUALITY;
    // Only the fields of this class go back to their start values; the engine's settings and
    // MergingEnabled keep theirs.
    realWidthInPixels = realHeightInPixels = widthInPixels = heightInPixels = 0;
    isScreenRealResolutionChecked = false;
}

} // namespace hm::game

/*
 * Caches the full screen rectangle as the safe area and reports that no adjustment is needed.
 */
#include "game/core/SafeAreaHelper.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void SafeAreaHelper::ScreenHelper::fill() {
    CachedSafeArea = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    CachedSafeAreaOrientation = Screen::orientation();
    NeedsToAdjust = false;
    IsCached = true;
}

bool SafeAreaHelper::ScreenHelper::IsAnyAdjustmentNeeded() {
    // Only a turn or Invalidate() causes a refill; a size change at the same orientation keeps the
    // old rectangle.
    if (!IsCached || CachedSafeAreaOrientation != Screen::orientation()) fill();
    return NeedsToAdjust;
}

Rect SafeAreaHelper::ScreenHelper::SafeArea() {
    if (!IsCached || CachedSafeAreaOrientation != Screen::orientation()) fill();
    return CachedSafeArea;
}

void SafeAreaHelper::SafeAreaAdjustor::awake() {
    // A transform assigned beforehand is kept.
    if (!MyTransform) MyTransform = getComponent<RectTransform>();
    // The screen service reports the whole screen as safe: every element keeps its authored layout.
    if (!ScreenHelper::IsAnyAdjustmentNeeded()) return;
}

} // namespace hm::game

/*
 * Counts a run's time in hundredths of a second and writes it as text. updateTimer turns frame
 * time into ticks, while update only redraws the label, so the clock stands still unless
 * updateTimer is called.
 */
#include "game/liveevents/LiveEventTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"

namespace hm::game {

void LiveEventTimer::awake() {
    const GameData* gd = GameData::Instance();
    gameObject()->setActive(gd && gd->isLiveEventSession());
}

void LiveEventTimer::start() {
    _timerUpdateTime = 0;
    _timerFrameCount = 0;
}

void LiveEventTimer::update() {
    if (Text* label = timerText.get()) label->setText(getTimeString());
}

void LiveEventTimer::updateTimer() {
    const float dt = Time::deltaTime();
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // The remainder is carried over: a frame of 0.0167 s adds 16700, which gives one tick and
    // leaves 6700 for the next frame.
    _timerUpdateTime += std::llround(static_cast<double>(dt) * 1.0e6);
    while (_timerUpdateTime >= 10000) {
        _timerUpdateTime -= 10000;
        if (_timerFrameCount < 2147483647u) ++_timerFrameCount;
    }
}

std::string LiveEventTimer::getTimeString(float time) {
    // A negative or broken time reads as zero rather than as a wrapped-around count.
    if (!(time > 0.0f)) return getTimeStringFromHundredths(0);
    // Cut, not rounded. The cap below comes before the cast because converting a double that does
    // not fit is undefined.
    const double hundredths = std::trunc(static_cast<double>(time) * 100.0);
    return getTimeStringFromHundredths(hundredths > 9.0e15 ? static_cast<std::int64_t>(9.0e15)
                                                           : static_cast<std::int64_t>(hundredths));
}

std::string LiveEventTimer::getTimeStringFromHundredths(std::int64_t c) {
    if (c < 0) c = 0;
    const long long minutes = (c % 360000) / 6000;
    const long long seconds = (c % 6000) / 100;
    const long long hundredths = c % 100;
    char buffer[64];
    // 372350 hundredths are 1 hour, 2 minutes, 3 seconds and 50 hundredths.
    if (c < 360000)
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld.%02lld", minutes, seconds, hundredths);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld.%02lld", static_cast<long long>(c / 360000), minutes,
                      seconds, hundredths);
    return buffer;
}

} // namespace hm::game

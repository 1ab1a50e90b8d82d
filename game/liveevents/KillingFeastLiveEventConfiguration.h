#pragma once

namespace hm::game {

// The killing feast's times, in seconds.
struct KillingFeastLiveEventConfiguration {
    // The countdown's start.
    float TimeToKillEnemies = 60.0f;
    // Added by each hourglass collected.
    float HourGlassTimeRestoreAmount = 5.0f;
    // A dropped hourglass stays at full size this long...
    float TimeWhenHourglassStartsDisappearing = 4.0f;
    // ...then shrinks away over this long.
    float DisappearTime = 2.0f;
};

} // namespace hm::game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The run HUD's elapsed-time label. Its formatter is also how the horde writes times: minutes,
// seconds and hundredths ("01:23.45"), with the hours in front from one hour on ("1:02:03.50").
// Shown only in a live-event run; whoever owns the run advances it with updateTimer.
class LiveEventTimer : public Behaviour {
    HM_COMPONENT(LiveEventTimer)

public:
    static constexpr int TIMER_UPDATE_RATE = 100;

    Ref<Text> timerText;

    float getTime() const { return static_cast<float>(_timerFrameCount) / TIMER_UPDATE_RATE; }
    std::string getTimeString() const { return getTimeString(getTime()); }
    // Adds this frame's scaled time.
    void updateTimer();

    static std::string getTimeString(float time);
    // The same text from a count of hundredths (what the horde's score is).
    static std::string getTimeStringFromHundredths(std::int64_t hundredths);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // In microseconds, so that frame times never lose a tick to float rounding.
    long long _timerUpdateTime = 0;
    std::uint32_t _timerFrameCount = 0;
};

} // namespace hm::game

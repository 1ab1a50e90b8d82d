#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/core/LightweightMaskTimer.h"

namespace hm::game {

// The time limit of a live-event mission: a countdown that blinks into its alarm colour for the
// last five seconds, pulses the seconds at each whole second left, and ends in the alarm colour.
// A time above five seconds (more time granted) puts it back to the quiet look.
class InGameMaskTimer : public LightweightMaskTimer {
    HM_COMPONENT(InGameMaskTimer)

public:
    static constexpr float kAlarmTime = 5.0f;
    static constexpr float kFinishTime = 0.35f;

    // Tinted with the labels.
    Ref<Image> clockImage;
    Color colorIndicatingLastFiveSeconds{1, 0.2f, 0.15f, 1};
    Color initialColor{1, 1, 1, 1};

    void SetTime(float time) override;
    void initialize() override;

    int getSecondToIndicate() const { return secondToIndicate; }
    bool isAlarmRunning() const { return startedIndicating; }
    bool isFinishColorizeTriggered() const { return finishColorizeTriggered; }
    // Seconds-label pulses since the component was made (a count for whoever watches the alarm).
    int pulsesShown() const { return _pulses; }

protected:
    void resetState();
    void startColorBlinkingAnimation();
    void finishColorize();
    void pulseSeconds();

    int secondToIndicate = 5;
    bool finishColorizeTriggered = false;
    bool startedIndicating = false;

private:
    template <class F>
    void forEachGraphic(F&& f);
    int _pulses = 0;
};

} // namespace hm::game

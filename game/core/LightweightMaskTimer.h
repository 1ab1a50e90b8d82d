#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The labels of one countdown; any of them may be missing.
struct TimerTextElements {
    Ref<Text> DaysText;
    Ref<Text> AfterDaysText;
    Ref<Text> HoursText;
    Ref<Text> AfterHoursText;
    Ref<Text> MinutesText;
    Ref<Text> AfterMinutesText;
    Ref<Text> SecondsText;
    Ref<Text> AfterSecondsText;
    Ref<Text> MillisecondsText;
    Ref<Text> AfterMillisecondsText;
};

// Every countdown on screen: days, hours, minutes, seconds and hundredths in separate labels, each
// followed by the text the mask puts after it ("[hh]:[mm]:[ss]", "[h]h [mm]m", "[DD]d [hh]h"...).
// A two-letter token keeps a leading zero, a token written in capitals also shows its element at
// 0, and elements the mask leaves out are hidden. Callers pass the remaining time every frame, so
// SetTime builds no text: every number comes from pools made once.
class LightweightMaskTimer : public Behaviour {
    HM_COMPONENT(LightweightMaskTimer)

public:
    static constexpr std::int16_t DAYS_MASK = 1;
    static constexpr std::int16_t HOURS_MASK = 2;
    static constexpr std::int16_t MINUTES_MASK = 4;
    static constexpr std::int16_t SECONDS_MASK = 8;
    static constexpr std::int16_t MILLISECONDS_MASK = 16;

    TimerTextElements timerTextElements;
    std::string timerMask;
    // Scaled by the punch instead of the timer's own object when set.
    Ref<GameObject> punchTarget;

    // Shows `time` seconds; a negative time shows zeros.
    virtual void SetTime(float time);
    // Builds the pools and reads the mask; only the first call does anything.
    virtual void initialize();
    void InitializeIfNotInitialized();
    // Reads a new mask; elements of the old one that the new one lacks are no longer shown.
    void ChangeMask(std::string newMask);
    void HideAllTimerElements();
    // A pulse of the timer (or of punchTarget); a pulse still running is completed first.
    tween::TweenPtr PunchScaleTimer(Vector3 punch, float duration, int vibrato, float elasticity);

    bool isShowing(std::int16_t maskCheck) const { return (showingMask & maskCheck) == maskCheck; }
    bool shouldShowLeadingZero(std::int16_t maskCheck) const {
        return (showingLeadingZeroMask & maskCheck) == maskCheck;
    }
    bool shouldShowWhenZero(std::int16_t maskCheck) const { return (showingWhenZeroMask & maskCheck) == maskCheck; }
    // While a mask is read: none when the element is not shown, else the text after token number
    // splitIndex, and splitIndex moves on.
    std::optional<std::string> getTextAfter(std::int16_t maskValue, int& splitIndex) const;

    bool isInitialized() const { return _isInitialized; }
    std::int16_t getShowingMask() const { return showingMask; }

protected:
    void awake() override { InitializeIfNotInitialized(); }
    bool usesFrameUpdates() const override { return false; }

    // The element labels in element order: number label and after-text label.
    std::array<Text*, 5> numberLabels() const;
    std::array<Text*, 5> afterLabels() const;

    std::array<std::string, 100> numbersPool;
    std::array<std::string, 10> numbersPoolNoLeadingZero;
    std::int16_t showingMask = 0;
    std::int16_t showingLeadingZeroMask = 0;
    std::int16_t showingWhenZeroMask = 0;
    std::vector<std::string> elementsToSplit;
    tween::TweenPtr punchTweener;

private:
    void processMask();
    void checkIfShowingAndMark(int element);
    void processAfterTexts();
    void updateSingleTextElement(std::int64_t value, int element);

    bool _isInitialized = false;
};

} // namespace hm::game

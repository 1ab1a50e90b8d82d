// Countdowns laid out by a mask: which labels show, what they read, and the live-event alarm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/InGameMaskTimer.h"
#include "game/core/LightweightMaskTimer.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Builds timers out of ten child labels and turns what they display into one string, so that a
// single comparison covers visibility, order and text.
class CountdownTimers : public test::EngineFixture {
protected:
    // A timer object with all ten labels as children, made inactive so the mask is set first.
    template <class T>
    T* make(const std::string& mask) {
        GameObject* go = GameObject::create("Timer");
        go->setActive(false);
        auto* timer = go->addComponent<T>();
        // Taken by reference, so the labels are wired into the timer itself and not into a copy.
        TimerTextElements& e = timer->timerTextElements;
        e.DaysText = label(go, "Days");
        e.AfterDaysText = label(go, "AfterDays");
        e.HoursText = label(go, "Hours");
        e.AfterHoursText = label(go, "AfterHours");
        e.MinutesText = label(go, "Minutes");
        e.AfterMinutesText = label(go, "AfterMinutes");
        e.SecondsText = label(go, "Seconds");
        e.AfterSecondsText = label(go, "AfterSeconds");
        e.MillisecondsText = label(go, "Milliseconds");
        e.AfterMillisecondsText = label(go, "AfterMilliseconds");
        timer->timerMask = mask;
        go->setActive(true);
        return timer;
    }
    Text* label(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::create(name, parent->transform());
        return go->addComponent<Text>();
    }
    // Looks at the label's own active flag; a label that was never assigned counts as hidden.
    static bool shown(const Ref<Text>& t) { return t && t->gameObject()->activeSelf(); }
    // What the timer shows, element by element: number and after-text of every active label.
    static std::string reading(const LightweightMaskTimer* timer) {
        const TimerTextElements& e = timer->timerTextElements;
        std::string out;
        // The order is fixed, largest unit first, whatever the order of tokens in the mask. A
        // label that is shown with empty text still adds "<>", which tells it apart from a hidden
        // one that adds nothing.
        for (const Ref<Text>* t : {&e.DaysText, &e.AfterDaysText, &e.HoursText, &e.AfterHoursText, &e.MinutesText,
                                   &e.AfterMinutesText, &e.SecondsText, &e.AfterSecondsText, &e.MillisecondsText,
                                   &e.AfterMillisecondsText})
            if (shown(*t)) out += "<" + (*t)->text() + ">";
        return out;
    }
};

// The time is in seconds, and the expected text has the form that reading() returns.
struct MaskCase {
    const char* mask;
    float time;
    const char* reads;
};

TEST_F(CountdownTimers, MasksShowTheirElementsWithTheirAfterTexts) {
    // The text between one token and the next belongs to the unit before it, so "[hh]:[mm]:[ss]"
    // gives ":" to hours and minutes and an empty text to seconds. 3725.4 s reads 01, 02 and 05,
    // the fraction dropped. One letter means no padding, so 30 h reads 6 with [h], while two
    // letters pad to 07. An upper-case token keeps its zero on screen, where a lower-case one
    // hides it together with its after-text.
    const std::vector<MaskCase> cases = {
        // The seconds' after-text is empty but shown.
        {"[hh]:[mm]:[ss]", 3600 + 120 + 5.4f, "<01><:><02><:><05><>"},
        // Days are not in the mask and hours stay within the day; minutes at 0 hide (lower case).
        {"[h]h [mm]m", 30 * 3600.0f, "<6><h >"},
        {"[h]h [mm]m", 30 * 3600.0f + 7 * 60, "<6><h ><07><m>"},
        {"[dd]d [hh]h", 5 * 3600.0f, "<05><h>"},
        {"[DD]d [hh]h", 5 * 3600.0f, "<00><d ><05><h>"},
        {"[D]d [H]h", 0, "<0><d ><0><h>"},
        {"[Dd]d [hh]h", 2 * 86400.0f + 3600, "<02><d ><01><h>"},
        // 0.4 hundredths are truncated.
        {"[SS].[LL]", 0.004f, "<00><.><00><>"},
        {"[ss].[LL]", 0.004f, "<00><>"},
        {"[s].[ll]", 9.25f, "<9><.><25><>"},
        // Text before the first token is never shown.
        {"Ends in [mm]:[ss]", 75, "<01><:><15><>"},
        // A negative time (a caller that forgot to clamp) reads as zeros.
        {"[HH]:[MM]:[SS]", -12.5f, "<00><:><00><:><00><>"},
        // 100 days or more show the whole day count.
        {"[dd]d [hh]h", 123 * 86400.0f + 4 * 3600, "<123><d ><04><h>"},
        {"[dd]d [hh]h", 400 * 86400.0f, "<400><d >"},
    };
    for (const MaskCase& c : cases) {
        // Each case gets a timer of its own, so no label state carries over from the mask before.
        auto* timer = make<LightweightMaskTimer>(c.mask);
        timer->SetTime(c.time);
        EXPECT_EQ(reading(timer), c.reads) << c.mask << " at " << c.time;
    }
}

TEST_F(CountdownTimers, AHiddenZeroElementStillReadsZeroAndComesBackWithItsValue) {
    auto* timer = make<LightweightMaskTimer>("[h]h [mm]m");
    // 30 hours leave 0 minutes after the day and the hours are taken out. Hiding only switches the
    // labels off; the text is still written, which is why "00" can be read from a hidden label.
    timer->SetTime(30 * 3600.0f);
    EXPECT_FALSE(shown(timer->timerTextElements.MinutesText));
    EXPECT_EQ(timer->timerTextElements.MinutesText->text(), "00");
    EXPECT_FALSE(shown(timer->timerTextElements.AfterMinutesText));
    timer->SetTime(30 * 3600.0f + 59 * 60);
    EXPECT_TRUE(shown(timer->timerTextElements.MinutesText));
    EXPECT_EQ(timer->timerTextElements.MinutesText->text(), "59");
    EXPECT_FALSE(shown(timer->timerTextElements.DaysText)) << "elements outside the mask never show";
}

TEST_F(CountdownTimers, ChangeMaskStartsFromTheNewMaskAlone) {
    auto* timer = make<LightweightMaskTimer>("[dd]d [hh]h");
    // No time has been set yet, so the isShowing answers below depend on the mask alone.
    timer->ChangeMask("[mm]:[ss]");
    EXPECT_FALSE(timer->isShowing(LightweightMaskTimer::DAYS_MASK));
    EXPECT_FALSE(timer->isShowing(LightweightMaskTimer::HOURS_MASK));
    EXPECT_TRUE(timer->isShowing(LightweightMaskTimer::MINUTES_MASK | LightweightMaskTimer::SECONDS_MASK));
    // This is 2 days, 3 hours, 1 minute and 1 second. Units that the mask lacks are dropped, not
    // folded into the minutes, so both remaining labels read 01.
    timer->SetTime(2 * 86400.0f + 3 * 3600 + 61);
    EXPECT_EQ(reading(timer), "<01><:><01><>") << "the old mask's days and hours stay hidden";
}

TEST_F(CountdownTimers, HideAllTimerElementsSwitchesEveryLabelOff) {
    auto* timer = make<LightweightMaskTimer>("[hh]:[mm]:[ss]");
    // 3700 s is 1 h 1 min 40 s. No unit is zero, so the empty reading further down can only come
    // from the hiding call.
    timer->SetTime(3700);
    timer->HideAllTimerElements();
    EXPECT_EQ(reading(timer), "");
}

TEST_F(CountdownTimers, PunchScalesThePunchTargetAndCompletesARunningPunch) {
    auto* timer = make<LightweightMaskTimer>("[ss]");
    GameObject* target = GameObject::create("PunchTarget");
    timer->punchTarget = target;
    // The timer starts at a scale other than one, so the check after the punch shows that its own
    // transform is put back to one even though the pulse runs on punchTarget.
    timer->transform()->setLocalScale(Vector3(2, 2, 2));
    auto first = timer->PunchScaleTimer(Vector3(0.5f, 0.5f, 0.5f), 1.0f, 1, 1);
    EXPECT_EQ(timer->transform()->localScale(), Vector3(1, 1, 1));
    stepSeconds(0.2f);
    EXPECT_NE(target->transform()->localScale(), Vector3(1, 1, 1)) << "the target pulses";
    // The first punch lasts 1 s and is only 0.2 s in. Starting another has to complete it first,
    // or two tweens would scale the same target at once.
    auto second = timer->PunchScaleTimer(Vector3(0.5f, 0.5f, 0.5f), 1.0f, 1, 1);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(second->IsActive());
}

// Adds a clock image and two plain colours, red for the alarm and white for the quiet state, so
// that the colour tests can compare exact values.
class InGameTimer : public CountdownTimers {
protected:
    void SetUp() override {
        CountdownTimers::SetUp();
        GameObject* go = GameObject::create("Clock");
        clock = go->addComponent<Image>();
        timer = make<InGameMaskTimer>("[MM]:[SS]");
        timer->clockImage = clock;
        timer->colorIndicatingLastFiveSeconds = Color(1, 0, 0, 1);
        timer->initialColor = Color(1, 1, 1, 1);
    }
    // The 0.1 s only gives running tweens some frames; it has no tie to the countdown value passed
    // in.
    void feed(float time) {
        timer->SetTime(time);
        stepSeconds(0.1f);
    }
    InGameMaskTimer* timer = nullptr;
    Image* clock = nullptr;
};

TEST_F(InGameTimer, AlarmPulsesEachSecondFinishesInTheAlarmColourAndResetsAboveFive) {
    // The alarm works with a threshold that starts at 5 and drops by one with each pulse. 6.0 is
    // above it. 4.9 is below 5, so the first pulse comes and the threshold becomes 4. 4.5 is not
    // below 4 and adds nothing, while 3.99 is and gives the second pulse.
    feed(6.0f);
    EXPECT_FALSE(timer->isAlarmRunning());
    EXPECT_EQ(timer->pulsesShown(), 0);
    feed(4.9f);
    EXPECT_TRUE(timer->isAlarmRunning());
    EXPECT_EQ(timer->pulsesShown(), 1);
    EXPECT_TRUE(tween::Tweens::isTweening(timer->gameObject())) << "the blink runs, tied to the timer";
    feed(4.5f);
    EXPECT_EQ(timer->pulsesShown(), 1);
    feed(3.99f);
    EXPECT_EQ(timer->pulsesShown(), 2);
    feed(0.3f);
    EXPECT_TRUE(timer->isFinishColorizeTriggered());
    EXPECT_FALSE(tween::Tweens::isTweening(timer->gameObject())) << "the blink stopped for the finish";
    stepSeconds(0.5f);
    EXPECT_EQ(clock->color(), Color(1, 0, 0, 1));
    const int pulses = timer->pulsesShown();
    timer->SetTime(0);
    EXPECT_EQ(timer->pulsesShown(), pulses) << "at 0 the timer only shows zeros";
    EXPECT_EQ(reading(timer), "<00><:><00><>");
    // A time above five clears both alarm flags and puts the threshold back to 5, so the next run
    // down pulses from the start again.
    feed(7.0f);
    EXPECT_FALSE(timer->isAlarmRunning());
    EXPECT_FALSE(timer->isFinishColorizeTriggered());
    EXPECT_EQ(timer->getSecondToIndicate(), 5);
    stepSeconds(0.5f);
    EXPECT_EQ(clock->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(timer->timerTextElements.SecondsText->color(), Color(1, 1, 1, 1));
}

TEST_F(InGameTimer, AResetJustAfterTheFinishStaysInTheQuietColour) {
    feed(4.0f);
    // No frame passes between these two calls, so the reset arrives while the finish has only just
    // been triggered. After a full second the quiet colour must have won over the finish colour.
    timer->SetTime(0.2f);
    timer->SetTime(30.0f);
    stepSeconds(1.0f);
    EXPECT_EQ(clock->color(), Color(1, 1, 1, 1));
}

TEST_F(InGameTimer, SeveralSecondsInOneCallCatchUpOnePulsePerLaterCall) {
    feed(4.5f);  // 4.5 < 5: pulse, next below 4
    feed(1.5f);  // 1.5 < 4: one pulse, next below 3
    EXPECT_EQ(timer->pulsesShown(), 2);
    // 1.4 is below 3, so the third pulse comes and the threshold becomes 2. 1.3 is below 2, which
    // gives the fourth pulse and leaves the threshold at 1. A jump in time therefore never skips a
    // pulse, it only delays it.
    feed(1.4f);
    EXPECT_EQ(timer->pulsesShown(), 3);
    feed(1.3f);
    EXPECT_EQ(timer->pulsesShown(), 4);
    EXPECT_EQ(timer->getSecondToIndicate(), 1);
}

} // namespace
} // namespace hm::game

/*
 * Shows a time given in seconds on up to five pairs of labels, a number and the text after it, as
 * laid out by a bracketed mask. processMask turns the mask into three bit sets (shown, two digits,
 * kept at zero) and cuts the text between tokens into the after labels. SetTime then splits the
 * time into units and writes each one by those bits, so the mask has to be processed first. Index
 * 0 to 4, days down to hundredths, ties the token table, the label arrays and the update calls
 * together.
 */
#include "game/core/LightweightMaskTimer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

namespace {

struct ElementTokens {
    const char* two;
    const char* one;
    std::int16_t bit;
};

// The order must match numberLabels, afterLabels and the indices SetTime passes. It is also the
// order in which getTextAfter expects tokens in the mask.
constexpr std::array<ElementTokens, 5> kElements{{
    {"[dd]", "[d]", LightweightMaskTimer::DAYS_MASK},
    {"[hh]", "[h]", LightweightMaskTimer::HOURS_MASK},
    {"[mm]", "[m]", LightweightMaskTimer::MINUTES_MASK},
    {"[ss]", "[s]", LightweightMaskTimer::SECONDS_MASK},
    {"[ll]", "[l]", LightweightMaskTimer::MILLISECONDS_MASK},
}};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::size_t findIgnoringCase(const std::string& text, const std::string& token, std::size_t from = 0) {
    return lower(text).find(lower(token), from);
}

void setActive(Text* label, bool active) {
    if (label && label->gameObject()->activeSelf() != active) label->gameObject()->setActive(active);
}

// Beyond this the number of hundredths no longer fits the arithmetic (about 29 million years).
constexpr double kMaxHundredths = 9.0e16;

} // namespace

std::array<Text*, 5> LightweightMaskTimer::numberLabels() const {
    const TimerTextElements& e = timerTextElements;
    return {e.DaysText.get(), e.HoursText.get(), e.MinutesText.get(), e.SecondsText.get(), e.MillisecondsText.get()};
}

std::array<Text*, 5> LightweightMaskTimer::afterLabels() const {
    const TimerTextElements& e = timerTextElements;
    return {e.AfterDaysText.get(), e.AfterHoursText.get(), e.AfterMinutesText.get(), e.AfterSecondsText.get(),
            e.AfterMillisecondsText.get()};
}

void LightweightMaskTimer::InitializeIfNotInitialized() {
    if (!_isInitialized) initialize();
}

void LightweightMaskTimer::initialize() {
    if (_isInitialized) return;
    for (int i = 0; i < 10; ++i) {
        numbersPool[static_cast<std::size_t>(i)] = "0" + std::to_string(i);
        numbersPoolNoLeadingZero[static_cast<std::size_t>(i)] = std::to_string(i);
    }
    for (int i = 10; i < 100; ++i) numbersPool[static_cast<std::size_t>(i)] = std::to_string(i);
    processMask();
    SetTime(0);
    _isInitialized = true;
}

// The numbers are not rewritten here, and labels hidden for a zero value come back on; the next
// SetTime settles both.
void LightweightMaskTimer::ChangeMask(std::string newMask) {
    timerMask = std::move(newMask);
    // A fresh start: an element the new mask drops must not stay marked as shown while its label
    // has been switched off.
    showingMask = showingLeadingZeroMask = showingWhenZeroMask = 0;
    processMask();
}

void LightweightMaskTimer::processMask() {
    elementsToSplit.clear();
    for (int element = 0; element < 5; ++element) checkIfShowingAndMark(element);
    processAfterTexts();
    elementsToSplit.clear();
}

// Looks for the two-letter token first, so it wins if the mask holds both forms. Letter case
// decides about zeros: "[HH]" keeps hours at 00, while "[hh]" hides them at zero. A single letter
// drops the padding, so "[h]" shows 7 instead of 07.
void LightweightMaskTimer::checkIfShowingAndMark(int element) {
    const ElementTokens& tokens = kElements[static_cast<std::size_t>(element)];
    std::string token;
    bool twoLetters = false;
    if (findIgnoringCase(timerMask, tokens.two) != std::string::npos) {
        token = tokens.two;
        twoLetters = true;
    } else if (findIgnoringCase(timerMask, tokens.one) != std::string::npos) {
        token = tokens.one;
    }
    Text* number = numberLabels()[static_cast<std::size_t>(element)];
    Text* after = afterLabels()[static_cast<std::size_t>(element)];
    const bool found = !token.empty();
    if (found) {
        showingMask = static_cast<std::int16_t>(showingMask | tokens.bit);
        if (twoLetters) showingLeadingZeroMask = static_cast<std::int16_t>(showingLeadingZeroMask | tokens.bit);
        if (timerMask.find(upper(token)) != std::string::npos)
            showingWhenZeroMask = static_cast<std::int16_t>(showingWhenZeroMask | tokens.bit);
        elementsToSplit.push_back(token);
    }
    setActive(number, found);
    setActive(after, found);
}

// Returns the mask text between this element's token and the next shown one, or up to the mask's
// end for the last. With "[hh]h [mm]m" hours get "h " and minutes get "m". splitIndex counts shown
// elements only and moves on just for those, so the caller must go through the elements in the
// order they were pushed.
std::optional<std::string> LightweightMaskTimer::getTextAfter(std::int16_t maskValue, int& splitIndex) const {
    if (!isShowing(maskValue)) return std::nullopt;
    if (splitIndex < 0 || splitIndex >= static_cast<int>(elementsToSplit.size())) return std::nullopt;
    const std::string& token = elementsToSplit[static_cast<std::size_t>(splitIndex)];
    std::string text;
    const std::size_t at = findIgnoringCase(timerMask, token);
    if (at != std::string::npos) {
        const std::size_t from = at + token.size();
        std::size_t to = timerMask.size();
        if (splitIndex + 1 < static_cast<int>(elementsToSplit.size())) {
            const std::size_t next = findIgnoringCase(timerMask, elementsToSplit[static_cast<std::size_t>(splitIndex + 1)], from);
            if (next != std::string::npos) to = next;
        }
        text = timerMask.substr(from, to - from);
    }
    ++splitIndex;
    return text;
}

void LightweightMaskTimer::processAfterTexts() {
    int splitIndex = 0;
    const auto afters = afterLabels();
    for (int element = 0; element < 5; ++element) {
        Text* after = afters[static_cast<std::size_t>(element)];
        // Called before the null check, so that a shown element without an after label still moves
        // splitIndex past its token.
        std::optional<std::string> text = getTextAfter(kElements[static_cast<std::size_t>(element)].bit, splitIndex);
        if (!after) continue;
        if (text) {
            after->setText(*text);
            setActive(after, true);
        } else {
            setActive(after, false);
        }
    }
}

// 3661.5 seconds become 366150 hundredths, and so 0 days, 1 hour, 1 minute, 1 second and 50. The
// product is taken in float before widening: 0.29f gives exactly 29 there, while in double it
// would fall just under 29 and truncate to 28.
void LightweightMaskTimer::SetTime(float time) {
    // Callers clamp, but a time that has run past zero must still read as zeros.
    double hundredths = std::isfinite(time) && time > 0 ? std::trunc(static_cast<double>(time * 100.0f)) : 0.0;
    // A huge finite time can turn infinite in the float product. The cap comes before the cast,
    // which is undefined for values outside int64.
    hundredths = std::min(hundredths, kMaxHundredths);
    const auto t = static_cast<std::int64_t>(hundredths);
    updateSingleTextElement(t / 8640000, 0);
    updateSingleTextElement((t % 8640000) / 360000, 1);
    updateSingleTextElement((t % 360000) / 6000, 2);
    updateSingleTextElement((t % 6000) / 100, 3);
    updateSingleTextElement(t % 100, 4);
}

void LightweightMaskTimer::updateSingleTextElement(std::int64_t value, int element) {
    const std::int16_t bit = kElements[static_cast<std::size_t>(element)].bit;
    // A unit the mask leaves out is dropped, not carried into the next one: 3661 seconds under
    // "[mm]:[ss]" read 01:01.
    if (!isShowing(bit)) return;
    Text* number = numberLabels()[static_cast<std::size_t>(element)];
    Text* after = afterLabels()[static_cast<std::size_t>(element)];
    const bool leadingZero = shouldShowLeadingZero(bit);
    auto write = [&](const std::string& text) {
        if (number && number->text() != text) number->setText(text);
    };
    if (value == 0) {
        // The label keeps reading zero while hidden, so showing it again never flashes an old value.
        write(leadingZero ? numbersPool[0] : numbersPoolNoLeadingZero[0]);
        // Decided from this value alone: under "[hh]:[mm]" exactly one hour hides the minutes and
        // the text after them.
        const bool show = shouldShowWhenZero(bit);
        setActive(number, show);
        setActive(after, show);
        return;
    }
    setActive(number, true);
    setActive(after, true);
    if (value < 10) {
        write(leadingZero ? numbersPool[static_cast<std::size_t>(value)]
                          : numbersPoolNoLeadingZero[static_cast<std::size_t>(value)]);
    } else if (value < 100) {
        write(numbersPool[static_cast<std::size_t>(value)]);
    } else {
        // Only days reach 100 (a countdown of months); the full count is rare enough to build.
        write(std::to_string(value));
    }
}

// The mask bits stay set, so the next SetTime switches the masked elements on again, except zeros
// the mask hides.
void LightweightMaskTimer::HideAllTimerElements() {
    for (Text* after : afterLabels()) setActive(after, false);
    for (Text* number : numberLabels()) setActive(number, false);
}

tween::TweenPtr LightweightMaskTimer::PunchScaleTimer(Vector3 punch, float duration, int vibrato, float elasticity) {
    // An earlier pulse still running would go on writing the scale alongside the new one, so it is
    // finished first.
    if (punchTweener && punchTweener->IsActive()) punchTweener->Complete();
    transform()->setLocalScale(Vector3(1, 1, 1));
    Transform* target = punchTarget ? punchTarget->transform() : transform();
    punchTweener = tween::DOPunchScale(target, punch, duration, vibrato, elasticity);
    // Tied to the mission, so the mission's end stops the pulses of its timers.
    if (GameObject* mission = GameObject::find("LevelController")) punchTweener->SetTarget(mission);
    // The tween can finish after this timer is gone, so the callback holds a Ref and tests it
    // before dropping the finished tween.
    Ref<LightweightMaskTimer> self(this);
    punchTweener->OnComplete([self] {
        if (self) self->punchTweener.reset();
    });
    return punchTweener;
}

} // namespace hm::game

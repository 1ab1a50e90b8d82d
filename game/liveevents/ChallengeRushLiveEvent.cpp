/*
 * Runs a countdown during which challenges rotate through a fixed number of display slots.
 * objectiveAwake builds the countdown, the slots and the challenge records, and updateChallenges
 * pairs idle records with free slots. A completed or failed challenge ends its placement at once
 * and starts the slot's end look; the slot's ready event later frees the slot and asks for the
 * next placement. Active on a record and IsTaken on a slot are therefore cleared at different
 * moments. Challenges placed at the start wait for onActivated before they and their spawners run.
 */
#include "game/liveevents/ChallengeRushLiveEvent.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "game/core/Localizer.h"
#include "game/core/SoundIds.h"
#include "game/liveevents/LiveEventWaves.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

// ---------------------------------------------------------------------------------------------
// Waking

void ChallengeRushLiveEvent::objectiveAwake() {
    LiveEventMode::objectiveAwake();
    challengesDone = 0;
    // Applied with a count of zero, so the multipliers match the fresh score before the first
    // challenge is done.
    updateMultipliers();
    if (GameObject* countdownElement = spawnOnCanvas(timerTemplate.get(), "challenge-rush countdown")) {
        timer = countdownElement;
        inGameMaskTimer = countdownElement->getComponentInChildren<InGameMaskTimer>(true);
        if (!inGameMaskTimer) Debug::logError("ChallengeRushLiveEvent: the countdown template has no InGameMaskTimer");
    }
    if (GameObject* top = spawnOnCanvas(topIndicator.get(), "challenges count")) {
        _topElement = top;
        challengesCount = countLabel(top);
        if (Text* label = challengesCount.get()) label->setText("0");
    }
    increaseTimer(eventTime);
    // The full time is shown right away, because objectiveUpdate refreshes the display only while
    // the objective is active.
    if (InGameMaskTimer* display = inGameMaskTimer.get()) display->SetTime(eventTime);
    prepareChallenges();
}

void ChallengeRushLiveEvent::prepareChallenges() {
    currentActiveChallenges = 0;
    currentChallengeIndex = 0;
    challengeDisplays.clear();
    _slotSubscriptions.clear();
    if (GameObject* panel = spawnOnCanvas(challengesTracker.get(), "challenge slots")) {
        _trackerPanel = panel;
        ChallengeDisplay* first = panel->getComponentInChildren<ChallengeDisplay>(true);
        if (!first) {
            Debug::logError("ChallengeRushLiveEvent: the slot panel holds no ChallengeDisplay; no challenge can be shown");
        } else if (challengesCountAtATime <= 0) {
            // With no slots recorded, updateChallenges returns at once and the countdown runs
            // without challenges.
            Debug::logError("ChallengeRushLiveEvent: " + std::to_string(challengesCountAtATime) +
                            " challenges at a time; no challenge is placed");
        } else {
            // The panel's own display is slot 0 and the rest are copies of it, so three challenges
            // at a time need two copies. Each copy goes last among its siblings, which keeps the
            // copies in slot order.
            challengeDisplays.push_back({first, false, nullptr});
            subscribeSlot(0);
            for (int i = 1; i < challengesCountAtATime; ++i) {
                GameObject* copy = instantiate(first->gameObject(), first->transform()->parent());
                copy->transform()->setAsLastSibling();
                challengeDisplays.push_back({copy->getComponent<ChallengeDisplay>(), false, nullptr});
                subscribeSlot(i);
            }
        }
    }
    actualChallenges.clear();
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        ChallengeSpawnerConnection& connection = challenges[i];
        if (!connection.Challenge) {
            Debug::logError("ChallengeRushLiveEvent: list entry " + std::to_string(i) + " has no challenge; it is left out");
            continue;
        }
        // The record borrows the challenge from the authored list, so that list entry must outlive
        // the record. Record numbers can differ from list positions: if entry 0 has no challenge,
        // entry 1 becomes record 0.
        actualChallenges.push_back({false, connection.Challenge.get(), connection.ChallengeEnemySpawner, -1});
        connection.Challenge->Initialize();
    }
}

void ChallengeRushLiveEvent::subscribeSlot(int slot) {
    ChallengeDisplay* display = challengeDisplays[static_cast<std::size_t>(slot)].ChallengeDisplay.get();
    if (!display) return;
    // The handler keeps a Ref and the slot number rather than a bare pointer, and does nothing
    // when the Ref no longer yields the mode.
    Ref<ChallengeRushLiveEvent> self(this);
    _slotSubscriptions.push_back(display->DisplayReadyForNextUse.add([self, slot] {
        if (ChallengeRushLiveEvent* mode = self.get()) mode->onSlotReady(slot);
    }));
}

void ChallengeRushLiveEvent::onDestroy() {
    for (std::size_t i = 0; i < challengeDisplays.size() && i < _slotSubscriptions.size(); ++i)
        if (ChallengeDisplay* display = challengeDisplays[i].ChallengeDisplay.get())
            display->DisplayReadyForNextUse.removeById(_slotSubscriptions[i]);
    _slotSubscriptions.clear();
    LiveEventMode::onDestroy();
}

void ChallengeRushLiveEvent::objectiveStart() {
    LiveEventMode::objectiveStart();
    // The handlers are added before the first placement. That placement passes false, so the texts
    // appear without the pop-in and the challenges stay idle until onActivated.
    ObjectiveActivatedEvent.add(this, &ChallengeRushLiveEvent::onActivated);
    ObjectiveCompletedEvent.add(this, &ChallengeRushLiveEvent::onModeCompleted);
    updateChallenges(0.25f, false);
}

void ChallengeRushLiveEvent::onActivated() {
    punchCountdown();
    // Starts what objectiveStart placed. Later placements come from onSlotReady, which has
    // updateChallenges start them itself.
    for (ChallengeContainer& c : actualChallenges) {
        if (!c.Active) continue;
        c.Challenge->StartChallenge();
        if (ChallengeEnemySpawner* spawner = c.ChallengeEnemySpawner.get()) spawner->StartSpawner();
    }
}

// The run is over: nothing sends more enemies, and no late death adds to the score on the end screen.
void ChallengeRushLiveEvent::onModeCompleted() {
    for (ChallengeContainer& c : actualChallenges)
        if (ChallengeEnemySpawner* spawner = c.ChallengeEnemySpawner.get()) spawner->SetSpawnerActive(false);
}

// ---------------------------------------------------------------------------------------------
// Placing

void ChallengeRushLiveEvent::updateChallenges(float delay, bool startChallenge) {
    const int count = static_cast<int>(actualChallenges.size());
    const int slots = static_cast<int>(challengeDisplays.size());
    if (count == 0 || slots == 0) return;
    // Containers looked at since the last placement: once all were, every one is placed already.
    int visited = 0;
    // Example with three challenges and two slots: the first call places 0 and 1 and leaves the
    // cursor at 2. When 0 ends and its slot is ready, 2 is placed and the cursor wraps to 0; when
    // 1 ends, 0 comes round again. With as many challenges as slots, a challenge that just ended
    // can return at once.
    while (currentActiveChallenges < slots) {
        if (visited >= count) {
            if (!_shortListLogged) {
                _shortListLogged = true;
                Debug::logError("ChallengeRushLiveEvent: " + std::to_string(count) + " challenges for " +
                                std::to_string(slots) + " slots; the other slots stay empty");
            }
            // A full lap without a placement brings the cursor back to where it began, so the
            // cycle's order is kept.
            return;
        }
        const int index = currentChallengeIndex;
        currentChallengeIndex = (currentChallengeIndex + 1) % count;
        ++visited;
        ChallengeContainer& container = actualChallenges[static_cast<std::size_t>(index)];
        if (container.Active) continue;
        int slot = -1;
        for (int s = 0; s < slots; ++s)
            if (!challengeDisplays[static_cast<std::size_t>(s)].IsTaken) {
                slot = s;
                break;
            }
        // Reached when a finished challenge has lowered the active count but its slot still plays
        // the end look. If both of two slots are in their end look and the first becomes ready,
        // one challenge is placed there and the loop then finds no second free slot. The cursor
        // steps back so that the challenge just looked at is the next one tried, not skipped.
        if (slot < 0) {
            currentChallengeIndex = index;
            return;
        }
        SingleChallenge* challenge = container.Challenge;
        // Records are reused as the cycle comes round, so each placement resets the challenge
        // before it is started or its text is read.
        challenge->ResetChallenge();
        container.Active = true;
        if (startChallenge) {
            challenge->StartChallenge();
            if (ChallengeEnemySpawner* spawner = container.ChallengeEnemySpawner.get()) spawner->StartSpawner();
        }
        container.ChallengeDisplayIndex = slot;
        ChallengeDisplayContainer& display = challengeDisplays[static_cast<std::size_t>(slot)];
        display.IsTaken = true;
        display.Challenge = challenge;
        if (ChallengeDisplay* widget = display.ChallengeDisplay.get()) {
            widget->SetProgress(0.0f);
            if (startChallenge) widget->SetTextWithAnimation(challenge->ChallengeTranslatedText(), delay);
            else widget->SetText(challenge->ChallengeTranslatedText());
        }
        // The handlers carry the record's index, which stays valid because actualChallenges is
        // filled only in prepareChallenges and keeps its order afterwards.
        Ref<ChallengeRushLiveEvent> self(this);
        challenge->ChallengeCompleted.add([self, index] {
            if (ChallengeRushLiveEvent* mode = self.get()) mode->onChallengeCompleted(index);
        });
        challenge->ChallengeFailed.add([self, index] {
            if (ChallengeRushLiveEvent* mode = self.get()) mode->onChallengeFailed(index);
        });
        ++currentActiveChallenges;
        visited = 0;
    }
}

void ChallengeRushLiveEvent::onSlotReady(int slot) {
    if (slot < 0 || slot >= static_cast<int>(challengeDisplays.size())) return;
    ChallengeDisplayContainer& display = challengeDisplays[static_cast<std::size_t>(slot)];
    // The slot must be marked free before updateChallenges runs, or the search for a free slot
    // would pass over it. After the run has ended the slot is still freed but not refilled.
    display.IsTaken = false;
    display.Challenge = nullptr;
    if (IsObjectiveCompleted()) return;
    updateChallenges(0.0f, true);
}

// Releases the record and stops its spawner but leaves the slot taken, so the active count can be
// lower than the number of taken slots. Callers check Active first; a second call for the same
// placement would lower the count twice.
void ChallengeRushLiveEvent::endPlacement(int index) {
    ChallengeContainer& container = actualChallenges[static_cast<std::size_t>(index)];
    container.Active = false;
    if (ChallengeEnemySpawner* spawner = container.ChallengeEnemySpawner.get()) spawner->SetSpawnerActive(false);
    --currentActiveChallenges;
}

void ChallengeRushLiveEvent::onChallengeCompleted(int index) {
    if (index < 0 || index >= static_cast<int>(actualChallenges.size())) return;
    // The first event of a placement clears Active, so a further completed or failed event for it
    // is ignored and the challenge counts once.
    if (!actualChallenges[static_cast<std::size_t>(index)].Active) return;
    const int slot = actualChallenges[static_cast<std::size_t>(index)].ChallengeDisplayIndex;
    endPlacement(index);
    if (slot >= 0 && slot < static_cast<int>(challengeDisplays.size()))
        if (ChallengeDisplay* widget = challengeDisplays[static_cast<std::size_t>(slot)].ChallengeDisplay.get())
            widget->CompleteChallenge();
    // A challenge finished by a late death after the countdown does not change the run's score.
    if (IsObjectiveCompleted()) return;
    // The count goes up before updateMultipliers, which reads it; objectiveUpdate compares the
    // same count with the reward threshold.
    ++challengesDone;
    if (Text* label = challengesCount.get()) label->setText(std::to_string(challengesDone));
    updateMultipliers();
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_OBJECTIVE_COMPLETED);
}

// Takes the same path as a completion up to the slot's end look, which also leads to a refill, but
// leaves the score, the multipliers and the sound alone.
void ChallengeRushLiveEvent::onChallengeFailed(int index) {
    if (index < 0 || index >= static_cast<int>(actualChallenges.size())) return;
    if (!actualChallenges[static_cast<std::size_t>(index)].Active) return;
    const int slot = actualChallenges[static_cast<std::size_t>(index)].ChallengeDisplayIndex;
    endPlacement(index);
    if (slot >= 0 && slot < static_cast<int>(challengeDisplays.size()))
        if (ChallengeDisplay* widget = challengeDisplays[static_cast<std::size_t>(slot)].ChallengeDisplay.get())
            widget->FailChallenge();
}

// ---------------------------------------------------------------------------------------------
// Per frame and the mode's values

void ChallengeRushLiveEvent::objectiveUpdate() {
    LiveEventMode::objectiveUpdate();
    // Before activation and after completion the clock stands still, and neither challenges nor
    // slot fills are updated.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    decreaseTimer(Time::deltaTime());
    // The time is lowered first, so the display shows this frame's value.
    if (InGameMaskTimer* display = inGameMaskTimer.get()) display->SetTime(getActualTime());
    // An update may complete or fail its challenge in the middle of this loop. The handlers change
    // flags and counts but do not resize actualChallenges, so the iteration stays valid.
    for (ChallengeContainer& c : actualChallenges)
        if (c.Active) c.Challenge->UpdateChallenge();
    // This goes by IsTaken, not by the record's Active flag, so a slot in its end look still
    // follows its challenge until onSlotReady clears the pointer.
    for (ChallengeDisplayContainer& slot : challengeDisplays)
        if (slot.IsTaken && slot.Challenge)
            if (ChallengeDisplay* widget = slot.ChallengeDisplay.get()) widget->SetProgress(slot.Challenge->Progress());
    // At most one reward set is changed per frame, even if the count has passed more than one
    // threshold.
    if (isThereNextRewardsSet() && challengesDone >= currentThresholdSum) changeRewardSet();
}

float ChallengeRushLiveEvent::updateObjectiveProgress() {
    // Progress is the share of time used up: 180 s with 45 s left gives 0.75. A zero or negative
    // event time counts as finished, which also avoids dividing by zero.
    if (!(eventTime > 0.0f)) return 1.0f;
    return std::clamp((eventTime - getActualTime()) / eventTime, 0.0f, 1.0f);
}

std::string ChallengeRushLiveEvent::GetStartDescription() {
    // The localised text may hold a backslash followed by the letter n; that pair is turned into a
    // real line break.
    return Strings::replace(Format::format(Localizer::text("CHALLENGE_RUSH_START_DESCRIPTION")), "\\n", "\n");
}

std::string ChallengeRushLiveEvent::GetNextRewardConditionDescription() {
    return countedRewardCondition("STARS_CHALLENGES");
}

void ChallengeRushLiveEvent::updateRewardIndicatorDescription() { describeCountedRewardUnit("STARS_CHALLENGES"); }

void ChallengeRushLiveEvent::updateRewardsIndicator() { showCountedReward(); }

float ChallengeRushLiveEvent::getRewardProgress() { return countedRewardProgress(challengesDone); }

void ChallengeRushLiveEvent::updateMultipliers() {
    live_event_waves::applyMultipliers(challengeMultipliers, getInstanceID(), static_cast<float>(challengesDone));
}

void ChallengeRushLiveEvent::punchCountdown() {
    if (InGameMaskTimer* display = inGameMaskTimer.get())
        display->PunchScaleTimer(Vector3::one(), 0.25f, 0, 0.0f)->SetEase(tween::Ease::OutExpo);
}

} // namespace hm::game

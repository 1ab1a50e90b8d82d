/*
 * Runs the horde mode as a race against a rising clock: waves follow one another while reward sets
 * change as their time thresholds pass. The spawner reports a cleared wave, the mode counts it and
 * shows a text, and the end of that text asks the spawner for the next wave. The currentWave here
 * counts cleared waves and does not wrap, unlike the spawner's index. Thresholds and reward sets
 * come from LiveEventMode.
 */
#include "game/liveevents/HordeLiveEvent.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/text/Strings.h"
#include "game/core/Localizer.h"
#include "game/core/SoundIds.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventTimer.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

void playSound(SoundIds id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(id);
}

} // namespace

HordeEnemySpawner* HordeLiveEvent::spawner() {
    if (!hordeEnemySpawner) hordeEnemySpawner = gameObject()->getComponent<HordeEnemySpawner>();
    return hordeEnemySpawner.get();
}

// Being const, it looks the component up without storing it, so the count is also right before
// spawner() has run.
int HordeLiveEvent::GetWavesCount() const {
    const HordeEnemySpawner* s = hordeEnemySpawner.get();
    if (!s) s = gameObject()->getComponent<HordeEnemySpawner>();
    return s ? s->GetWavesCount() : 0;
}

void HordeLiveEvent::objectiveAwake() {
    LiveEventMode::objectiveAwake();
    if (GameObject* top = spawnOnCanvas(topIndicator.get(), "horde timer")) {
        _topElement = top;
        _lightweightMaskTimer = top->getComponentInChildren<LightweightMaskTimer>(true);
    }
    // The counters must exist before the spawner is subscribed below, since their indicator is
    // itself a listener for the enemy count.
    if (GameObject* waves = spawnOnCanvas(leftWaveEnemiesIndicator.get(), "wave counters")) {
        hordeWaveEnemiesIndicator = waves->getComponentInChildren<HordeWaveEnemiesIndicator>(true);
        if (HordeWaveEnemiesIndicator* indicator = hordeWaveEnemiesIndicator.get()) indicator->SetWaveNumber(1);
    }
    ObjectiveActivatedEvent.add(this, &HordeLiveEvent::onActivated);
    if (HordeEnemySpawner* s = spawner()) {
        s->WaveClearedCallback.add(this, &HordeLiveEvent::onWaveCleared);
        if (HordeWaveEnemiesIndicator* indicator = hordeWaveEnemiesIndicator.get())
            s->EnemiesCountChangedCallback.add(indicator, &HordeWaveEnemiesIndicator::SetEnemiesNumber);
        // Remembered so that onDestroy detaches from the spawner that was actually subscribed to.
        _subscribedSpawner = s;
    } else {
        Debug::logError("HordeLiveEvent: no HordeEnemySpawner on the mode; no wave will come");
    }
}

void HordeLiveEvent::onDestroy() {
    if (HordeEnemySpawner* s = _subscribedSpawner.get()) {
        s->WaveClearedCallback.remove(this, &HordeLiveEvent::onWaveCleared);
        if (HordeWaveEnemiesIndicator* indicator = hordeWaveEnemiesIndicator.get())
            s->EnemiesCountChangedCallback.remove(indicator, &HordeWaveEnemiesIndicator::SetEnemiesNumber);
    }
    LiveEventMode::onDestroy();
}

std::string HordeLiveEvent::GetStartDescription() {
    // The localized text holds a backslash followed by an n, which becomes a real line break here.
    return Strings::replace(Localizer::text("HORDE_START_DESCRIPTION"), "\\n", "\n");
}

std::string HordeLiveEvent::GetNextRewardConditionDescription() {
    return Localizer::text("INDICATOR_UNDER") + " " + LiveEventTimer::getTimeString(static_cast<float>(previousThresholdSum));
}

void HordeLiveEvent::updateRewardIndicatorDescription() {
    if (LiveEventRewardsIndicator* indicator = rewardIndicator.get())
        indicator->SetLeftSideDescription(Localizer::text("INDICATOR_UNDER"));
}

void HordeLiveEvent::updateRewardsIndicator() {
    LiveEventRewardsIndicator* indicator = rewardIndicator.get();
    if (!indicator) return;
    indicator->SetRightSideValue(LiveEventTimer::getTimeString(static_cast<float>(currentThresholdSum)));
    // Chests are numbered against the order of the sets: with three chests, set 0 selects chest 2
    // and set 2 selects chest 0.
    if (indicator->getChestsCount() > 0) indicator->SetChestIndex(indicator->getChestsCount() - rewardSetIndex - 1);
}

// Falls as time passes: between sums of 60 and 90, a time of 60 gives 1, 75 gives (90 - 75) / 30 =
// 0.5 and 90 gives 0.
float HordeLiveEvent::getRewardProgress() {
    const float span = static_cast<float>(currentThresholdSum - previousThresholdSum);
    // Two equal sums (a threshold of 0) would divide by zero: the next set is as good as reached.
    if (!(span > 0.0f)) return 0.0f;
    return (static_cast<float>(currentThresholdSum) - getActualTime()) / span;
}

std::int32_t HordeLiveEvent::getRewardIndex() {
    const int sets = static_cast<int>(customRewards.size());
    if (sets <= 0) return 0;
    // Counts back from the last reward: with four sets, set 0 gives index 3 and set 3 gives 0. The
    // clamp keeps the index inside the list if the set index runs past the end.
    return std::clamp(sets - rewardSetIndex - 1, 0, sets - 1);
}

// Two waves cleared out of five give 0.4. A mode without waves counts as done, which also avoids
// dividing by zero.
float HordeLiveEvent::updateObjectiveProgress() {
    const int waves = GetWavesCount();
    if (waves <= 0) return 1.0f;
    return std::clamp(static_cast<float>(currentWave) / static_cast<float>(waves), 0.0f, 1.0f);
}

void HordeLiveEvent::objectiveUpdate() {
    LiveEventMode::objectiveUpdate();
    // Checked after the base update, so the clock stands still from the very frame in which the
    // objective is found completed.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    increaseTimer(Time::deltaTime());
    if (LightweightMaskTimer* timer = _lightweightMaskTimer.get()) timer->SetTime(getActualTime());
    // Calls for at most one set change per frame; a long frame that passes two thresholds needs
    // two updates.
    if (isThereNextRewardsSet() && getActualTime() >= static_cast<float>(currentThresholdSum)) changeRewardSet();
}

// Returns null when there is no controller to show the text; onWaveCleared relies on that to carry
// on without waiting. The text is recorded either way.
tween::SequencePtr HordeLiveEvent::showCenterText(const std::string& text) {
    _lastCenterText = text;
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) return controller->ShowCenterText(text);
    return nullptr;
}

void HordeLiveEvent::showWaveText(int waveNumber) {
    showCenterText(Format::format(Localizer::text("WAVE_X_SLASH_Y"), waveNumber, GetWavesCount()));
}

void HordeLiveEvent::onActivated() {
    showWaveText(currentWave + 1);
    playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
}

void HordeLiveEvent::onWaveCleared() {
    // Counted first, so currentWave is now the number of the wave just cleared, as the text needs
    // it. Clears beyond the last wave show nothing and start nothing.
    ++currentWave;
    if (currentWave > GetWavesCount()) return;
    tween::SequencePtr shown = showCenterText(Format::format(Localizer::text("WAVE_X_COMPLETED"), currentWave, GetWavesCount()));
    playSound(SoundIds::SOUND_OBJECTIVE_COMPLETED);
    // With no text to wait for, the next step must be taken here, or the run would stop after this
    // wave.
    if (!shown) {
        onCompletedTextShown();
        return;
    }
    // The callback holds a Ref and looks the mode up again, because the mode may be gone before
    // the text ends.
    Ref<HordeLiveEvent> self = this;
    shown->OnComplete([self] {
        if (HordeLiveEvent* mode = self.get()) mode->onCompletedTextShown();
    });
}

// With five waves, the second clear arrives with currentWave 2, starts the next wave and announces
// number 3. After the fifth, neither branch runs and the progress already stands at 1.
void HordeLiveEvent::onCompletedTextShown() {
    const int waves = GetWavesCount();
    if (currentWave != waves)
        if (HordeEnemySpawner* s = spawner()) s->SpawnNewWave();
    if (currentWave < waves) {
        if (HordeWaveEnemiesIndicator* indicator = hordeWaveEnemiesIndicator.get()) indicator->SetWaveNumber(currentWave + 1);
        playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
        showWaveText(currentWave + 1);
    }
}

} // namespace hm::game

/*
 * Runs an objective that hands out bandages from a rattling box. Waking builds the bandages
 * switched off, and the start event makes the first call to shake. From then on shake and
 * shakeAfter call each other in turn: a series of shakes, one bandage, a pause, the next series.
 * Each pickup raises _collectCount, which updateObjectiveProgress turns into a share of
 * BandagesToPick.
 */
#include "game/objectives/ToiToi.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/objectives/CollectHandler.h"

namespace hm::game {

void ToiToi::objectiveAwake() {
    AreaObjective::objectiveAwake();
    _collectCount = 0;
    // With both shake counters at 0, the first call to shake counts as the end of a series, so a
    // bandage comes out at once.
    _currentBandageIndex = 0;
    _currentShakeIndex = 0;
    _shakeMaxIndex = 0;
    _bandages.clear();
    const GameObject* tpl = toiToiSpecificData.BandageTemplate.get();
    if (!tpl && toiToiSpecificData.BandagesToPick > 0)
        Debug::logError("Bandage objective " + ObjectiveName() + ": no bandage template; it completes without bandages");
    for (int i = 0; tpl && i < toiToiSpecificData.BandagesToPick; ++i) {
        GameObject* bandage = instantiate(tpl, transform());
        bandage->setActive(false);
        if (auto* collect = bandage->getComponent<CollectHandler>())
            collect->AddOnCollectCallback(CollectHandler::SimpleCallback(this, &ToiToi::onBandageCollected));
        _bandages.emplace_back(bandage);
    }
    ObjectiveStartedEvent.add(this, &ToiToi::onStarted);
}

void ToiToi::shake() {
    // This ends the chain: a step still waiting when the objective finishes returns here and
    // schedules nothing more.
    if (IsObjectiveFailed() || IsObjectiveCompleted()) return;
    // With a maximum of 5, five calls rattle the box and the sixth hands out a bandage and draws a
    // new maximum.
    if (_currentShakeIndex == _shakeMaxIndex) {
        _currentShakeIndex = 0;
        _shakeMaxIndex = static_cast<std::uint8_t>(Random::range(3, 8));
        spawnBandage();
        // Each step schedules the next, so the hand-out goes on until every bandage is out.
        if (_currentBandageIndex < _bandages.size()) startCoroutine(shakeAfter(Random::range(kMinSeriesPause, kMaxSeriesPause)));
        return;
    }
    ++_currentShakeIndex;
    if (Transform* box = toiToiSpecificData.ShakeTransform.get()) {
        // Finishes a punch still running, so the next one does not start from a half-turned box.
        tween::Tweens::complete(box);
        tween::DOPunchRotation(box, Vector3(0, 0, 6.0f), kShakeStepSeconds, 6, 1.0f);
    }
    startCoroutine(shakeAfter(kShakeStepSeconds));
}

Coroutine ToiToi::shakeAfter(float seconds) {
    co_await waitForSeconds(seconds);
    shake();
}

void ToiToi::spawnBandage() {
    if (_currentBandageIndex >= _bandages.size()) return;
    // Returning before the index moves keeps this bandage for the end of a later series.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    GameObject* bandage = _bandages[_currentBandageIndex].get();
    if (!bandage) return;
    const Transform* at = toiToiSpecificData.SpawnTransform.get();
    bandage->transform()->setPosition(at ? at->position() : transform()->position());
    bandage->setActive(true);
    ++_currentBandageIndex;
}

float ToiToi::updateObjectiveProgress() {
    // Without bandages to hand out there is nothing to wait for.
    const int total = static_cast<int>(_bandages.size());
    // Also keeps the division below away from a BandagesToPick of 0.
    if (total == 0) return 1.0f;
    return static_cast<float>(_collectCount) / static_cast<float>(toiToiSpecificData.BandagesToPick);
}

} // namespace hm::game

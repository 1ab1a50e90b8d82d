/*
 * Follows each enemy from the spawner's notification to its death, turning deaths into kills and,
 * for elites, into hourglasses that lengthen the countdown. objectiveAwake builds the display,
 * starts the time, subscribes to spawns and fills the hourglass pool; objectiveUpdate then runs
 * the clock and moves on the reward sets, but only while the objective is active and not
 * completed. An hourglass circulates between the pool and the field, its active flag telling
 * whether it is free. Callbacks that may fire after the mode is gone hold it through a Ref and
 * check it first.
 */
#include "game/liveevents/KillingFeastLiveEvent.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/CollectHandler.h"

namespace hm::game {

void KillingFeastLiveEvent::objectiveAwake() {
    LiveEventMode::objectiveAwake();
    if (GameObject* countdownElement = spawnOnCanvas(timerTemplate.get(), "killing-feast countdown")) {
        timer = countdownElement;
        inGameMaskTimer = countdownElement->getComponentInChildren<InGameMaskTimer>(true);
        if (!inGameMaskTimer) Debug::logError("KillingFeastLiveEvent: the countdown template has no InGameMaskTimer");
    }
    if (GameObject* top = spawnOnCanvas(topIndicator.get(), "kill count")) {
        _topElement = top;
        eliminationsCount = countLabel(top);
    }
    increaseTimer(killingFeastLiveEventConfiguration.TimeToKillEnemies);
    // Set here as well because objectiveUpdate refreshes the display only once the objective is
    // active; until then the full starting time stands.
    if (InGameMaskTimer* display = inGameMaskTimer.get()) display->SetTime(killingFeastLiveEventConfiguration.TimeToKillEnemies);
    killedEnemies = 0;
    if (Text* label = eliminationsCount.get()) label->setText("0");

    // Id 0 means not subscribed. Dropping an earlier subscription first keeps a repeated awake
    // from handling each spawn twice, which would count each kill twice.
    if (_spawnSubscription) SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    // Held weakly: the notification outlives the run's mode.
    Ref<KillingFeastLiveEvent> self(this);
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([self](GameObject* enemy) {
        if (KillingFeastLiveEvent* mode = self.get()) mode->onEnemySpawned(enemy);
    });

    hourGlassesPool.clear();
    for (int i = 0; i < kInitialHourglasses; ++i)
        if (GameObject* hourglass = createHourglass()) hourGlassesPool.emplace_back(hourglass);
}

void KillingFeastLiveEvent::objectiveStart() {
    LiveEventMode::objectiveStart();
    ObjectiveActivatedEvent.add(this, &KillingFeastLiveEvent::onActivated);
}

void KillingFeastLiveEvent::onDestroy() {
    if (_spawnSubscription) SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    _spawnSubscription = 0;
    LiveEventMode::onDestroy();
}

std::string KillingFeastLiveEvent::GetStartDescription() {
    // The localized text spells a line break as a backslash followed by the letter n; those two
    // characters become one real newline.
    return Strings::replace(Format::format(Localizer::text("KILLING_FEAST_START_DESCRIPTION")), "\\n", "\n");
}

std::string KillingFeastLiveEvent::GetNextRewardConditionDescription() { return countedRewardCondition("KILLS"); }

void KillingFeastLiveEvent::updateRewardIndicatorDescription() { describeCountedRewardUnit("KILLS"); }

void KillingFeastLiveEvent::updateRewardsIndicator() { showCountedReward(); }

float KillingFeastLiveEvent::getRewardProgress() { return countedRewardProgress(killedEnemies); }

// There is no partial progress: the result is 0 until timerFrameCount is exactly zero, then 1.
float KillingFeastLiveEvent::updateObjectiveProgress() { return timerFrameCount == 0 ? 1.0f : 0.0f; }

void KillingFeastLiveEvent::objectiveUpdate() {
    LiveEventMode::objectiveUpdate();
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    decreaseTimer(Time::deltaTime());
    if (InGameMaskTimer* display = inGameMaskTimer.get()) display->SetTime(getActualTime());
    // At most one set change per update, however many kills arrived since the last one.
    if (isThereNextRewardsSet() && killedEnemies >= currentThresholdSum) changeRewardSet();
}

// ---------------------------------------------------------------------------------------------
// Kills and hourglasses

void KillingFeastLiveEvent::onEnemySpawned(GameObject* enemy) {
    if (!enemy) return;
    HealthHandler* health = enemy->getComponent<HealthHandler>();
    if (!health) return;
    // The marker as the enemy came: an elite dropped as such even if its look changes on the way.
    Ref<EliteEnemyHandler> elite = enemy->getComponent<EliteEnemyHandler>();
    Ref<KillingFeastLiveEvent> self(this);
    health->addOnDeathCallback(HealthHandler::DeathCallback::boundTo(this, [self, elite](GameObject* dead) {
        if (KillingFeastLiveEvent* mode = self.get()) mode->onEnemyDied(dead, elite);
    }));
}

void KillingFeastLiveEvent::onEnemyDied(GameObject* enemy, const Ref<EliteEnemyHandler>& elite) {
    // Deaths before activation or after completion leave the score and its label untouched.
    if (IsObjectiveActive() && !IsObjectiveCompleted()) {
        ++killedEnemies;
        if (Text* label = eliminationsCount.get()) label->setText(std::to_string(killedEnemies));
    }
    // Also after the countdown: the hourglass then adds nothing.
    if (elite && enemy) dropHourglass(enemy->transform()->position());
}

GameObject* KillingFeastLiveEvent::createHourglass() {
    const GameObject* tpl = hourGlassTemplate.get();
    if (!tpl) {
        Debug::logError("KillingFeastLiveEvent: no hourglass template; elites drop nothing");
        return nullptr;
    }
    GameObject* hourglass = instantiate(tpl, transform());
    if (CollectHandler* collect = hourglass->getComponent<CollectHandler>()) {
        // Registered once, at creation. Adding it on every drop would make a reused hourglass add
        // its seconds several times.
        collect->AddOnCollectCallback({this, &KillingFeastLiveEvent::onHourglassCollected});
        // The pool reuses the object, so a pick-up must not destroy it.
        collect->ShouldDestroyOnCollect = false;
    } else {
        Debug::logError("KillingFeastLiveEvent: the hourglass template has no CollectHandler; it cannot be picked up");
    }
    // Inactive marks it as free for dropHourglass.
    hourglass->setActive(false);
    return hourglass;
}

// Takes the first inactive hourglass, or makes one more when all are out: with ten on the field,
// the eleventh drop creates an object that then stays in the pool. Does nothing if none can be
// created.
void KillingFeastLiveEvent::dropHourglass(Vector3 p) {
    GameObject* hourglass = nullptr;
    for (const Ref<GameObject>& ref : hourGlassesPool)
        if (GameObject* go = ref.get(); go && !go->activeSelf()) {
            hourglass = go;
            break;
        }
    if (!hourglass) {
        hourglass = createHourglass();
        if (!hourglass) return;
        hourGlassesPool.emplace_back(hourglass);
    }
    Transform* t = hourglass->transform();
    // A tween left from this object's previous drop could otherwise shrink the new one early or
    // switch it off at its end.
    tween::Tweens::kill(t);
    hourglass->setActive(true);
    t->setPosition(Vector3(p.x, 1.0f, p.z));
    Ref<GameObject> ref(hourglass);
    // With the default times the shrink begins 4 seconds after the drop and ends at 6, when the
    // object goes inactive and is free again.
    tween::DOScale(t, Vector3::zero(), killingFeastLiveEventConfiguration.DisappearTime)
        ->SetDelay(killingFeastLiveEventConfiguration.TimeWhenHourglassStartsDisappearing)
        ->OnComplete([ref] {
            if (GameObject* go = ref.get()) go->setActive(false);
        });
}

void KillingFeastLiveEvent::onHourglassCollected() {
    // A late pick-up neither adds time nor punches the display. In time, with 12 seconds left, the
    // default 5 make it 17.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    increaseTimer(killingFeastLiveEventConfiguration.HourGlassTimeRestoreAmount);
    punchCountdown();
}

void KillingFeastLiveEvent::onActivated() { punchCountdown(); }

void KillingFeastLiveEvent::punchCountdown() {
    if (InGameMaskTimer* display = inGameMaskTimer.get())
        display->PunchScaleTimer(Vector3::one(), 0.25f, 0, 0.0f)->SetEase(tween::Ease::OutExpo);
}

} // namespace hm::game

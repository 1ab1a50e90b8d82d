/*
 * Runs a survival countdown from the objective's activation and, in the poisoned variant, adds a
 * health drain that kills pay back. Nothing is accumulated per frame: the start stamp, the current
 * time and the paused time give the seconds behind the counter, the progress and the tracker
 * state. The poisoned variant extends the base's lifecycle methods with the tinted light, a
 * delayed poison and a death callback on spawned enemies. It keeps its spawn subscription from
 * objectiveAwake() until onDestroy().
 */
#include "game/objectives/SurviveGivenTime.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelController.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

// ---------------------------------------------------------------------------------------------
// SurviveGivenTime

void SurviveGivenTime::awake() {
    // Makes the evacuation reachable by message name; the message's text argument is ignored.
    registerMessage("EvacuateEndCallback", [this](const std::string&) { EvacuateEndCallback(); });
    Objective::awake();
}

// With the stamp at 60, the time at 100 and 10 s paused, 30 s have been survived.
float SurviveGivenTime::elapsed() const { return Time::time() - GetPausedTime() - _startTimeStamp; }

std::string SurviveGivenTime::counterText() const {
    // SurviveTime minus elapsed(), written out: stamp 60, SurviveTime 60, time 100 and 10 s paused
    // leave 30. Paused time is added here because it pushes the end back.
    const float left = _startTimeStamp + surviveGivenTimeSpecificData.SurviveTime - Time::time() + GetPausedTime();
    // Never a negative count in the frame the clock runs out.
    const int seconds = std::max(0, static_cast<int>(std::trunc(left)));
    return std::to_string(seconds) + "s";
}

void SurviveGivenTime::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void SurviveGivenTime::onPlayerEnabled() {
    // The text is refreshed first, so the counter does not scale back in with an old number.
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

void SurviveGivenTime::objectiveAwake() {
    Objective::objectiveAwake();
    updateTopCounter();
    ObjectiveActivatedEvent.add(this, &SurviveGivenTime::onActivatedShowCounter);
}

void SurviveGivenTime::objectiveStart() {
    Objective::objectiveStart();
    ObjectiveActivatedEvent.add(this, &SurviveGivenTime::onActivatedStartClock);
}

// elapsed() measures survival only once this has run; until then the stamp is 0.
void SurviveGivenTime::onActivatedStartClock() { _startTimeStamp = Time::time(); }

void SurviveGivenTime::objectiveUpdate() { updateTopCounter(); }

void SurviveGivenTime::updateTopCounter() {
    MissionController* missions = MissionController::Instance();
    if (Text* counter = missions ? missions->TopObjectiveCounter.get() : nullptr) counter->setText(counterText());
}

float SurviveGivenTime::updateObjectiveProgress() {
    const float time = surviveGivenTimeSpecificData.SurviveTime;
    // A zero or negative time counts as complete at once, which also keeps the division below from
    // meeting a zero.
    if (time <= 0.0f) return 1.0f;
    return std::clamp(elapsed() / time, 0.0f, 1.0f);
}

int SurviveGivenTime::getTrackerState() {
    // The state runs from 1 to SurviveTime for whole seconds of 1 or more. With 60 s, elapsed 0
    // gives 1, 12.7 gives 13, and anything from 59 up gives 60.
    const float top = std::max(0.0f, surviveGivenTimeSpecificData.SurviveTime - 1.0f);
    return static_cast<int>(std::trunc(std::clamp(elapsed(), 0.0f, top))) + 1;
}

void SurviveGivenTime::updateTrackerStates(std::vector<std::string>& states) {
    const std::string format = Localizer::text("SURVIVE_X_SECONDS");
    for (int s = static_cast<int>(std::trunc(surviveGivenTimeSpecificData.SurviveTime)); s >= 0; --s)
        states.push_back(Format::format(format, s));
}

void SurviveGivenTime::EvacuateEndCallback() {
    // Comes before the notices, so the controller is told after the status has changed.
    IsObjectiveActive(false);
    if (MissionController* missions = MissionController::Instance()) {
        missions->NoticeStatusChanges();
        missions->NoticeEvacuationStarted();
    }
    scaleTopDescriptionOnObjectiveCompletedOrFail();
    CaptureAreaEvacuate::EvacuationSettings settings;
    settings.airstrike = Airstike;
    settings.helicopterAudioSource = helicopterAudioSource;
    settings.godModeId = "Mission.SurviveGivenTime";
    // The survivor is surrounded by now: the strike always comes.
    settings.airstrikeOnlyWithEnemiesNear = false;
    // The ride is the capture-area objective's routine, run on this object with this objective's
    // airstrike and audio source.
    startCoroutine(CaptureAreaEvacuate::EvacuationRoutine(this, std::move(settings)));
}

// ---------------------------------------------------------------------------------------------
// SurviveGivenTimePoisoned

void SurviveGivenTimePoisoned::objectiveAwake() {
    SurviveGivenTime::objectiveAwake();
    SpawnerUtils::EnemySpawned.add(this, &SurviveGivenTimePoisoned::onEnemySpawned);
    // Lets onDestroy() remove the subscription only if objectiveAwake() made it.
    _subscribedToSpawns = true;
}

void SurviveGivenTimePoisoned::onDestroy() {
    // The spawn list outlives a replaced objective within one scene; a dead subscriber must leave it.
    if (_subscribedToSpawns) SpawnerUtils::EnemySpawned.remove(this, &SurviveGivenTimePoisoned::onEnemySpawned);
    SurviveGivenTime::onDestroy();
}

void SurviveGivenTimePoisoned::onEnemySpawned(GameObject* enemy) {
    auto* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr;
    // Only enemies announced through the spawn event get this callback. Their deaths heal whether
    // or not the poison has begun, since onEnemyDied() does not look at poisonActive.
    if (health) health->addOnDeathCallback({this, &SurviveGivenTimePoisoned::onEnemyDied});
}

void SurviveGivenTimePoisoned::onEnemyDied(GameObject* /*enemy*/) {
    if (!playerHealthHandler) fetchPlayer();
    // Healing is a hit with negative damage: HealPerKill 10 is passed as -10 with the heal type.
    // If the player still cannot be found, the kill heals nothing.
    if (HealthHandler* hero = playerHealthHandler.get())
        hero->getHit(Vector3::zero(), -surviveGivenTimePoisonedSpecificData.HealPerKill, DamageType::TYPE_HEAL, nullptr,
                     false, std::string(), WeaponIds::NOT_SET);
}

Light* SurviveGivenTimePoisoned::findMainLight() {
    // The mission's sun first; otherwise the first directional light, then any light.
    LevelController* level = LevelController::Instance();
    if (GameObject* sun = level ? level->directionalLightObject.get() : nullptr)
        if (auto* light = sun->getComponent<Light>()) return light;
    Light* any = nullptr;
    // Also reached when the level names a sun object that carries no Light. The first light of
    // another type is remembered as the fallback, and a scene without lights yields null.
    for (Light* light : findObjectsOfType<Light>()) {
        if (light->type == ::hm::LightType::Directional) return light;
        if (!any) any = light;
    }
    return any;
}

Light* SurviveGivenTimePoisoned::tintedLight() const { return _light.get(); }

void SurviveGivenTimePoisoned::objectiveStart() {
    SurviveGivenTime::objectiveStart();
    _light = findMainLight();
    if (Light* light = _light.get()) {
        light->color = Color(0.25f, 0.6f, 0.3f, 1.0f);
        light->transform()->setLocalRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    } else {
        Debug::logWarning("SurviveGivenTimePoisoned: the scene has no light to turn green; the poison runs without it");
    }
    // The poison delay counts from here, not from the activation event that starts the survival
    // clock.
    startCoroutine(poisonRoutine());
}

Coroutine SurviveGivenTimePoisoned::poisonRoutine() {
    co_await waitForSeconds(kPoisonDelay);
    // This flag alone lets objectiveUpdate() begin the drain. The message after it is optional:
    // without a hero or a text handler the poison still runs.
    poisonActive = true;
    if (!playerObject) fetchPlayer();
    if (GameObject* hero = playerObject.get())
        if (auto* text = hero->getComponent<IngameTextHandler>()) text->showText(Localizer::text("KILL_ZOMBIES_TO_HEAL"));
}

void SurviveGivenTimePoisoned::objectiveUpdate() {
    // Called before the early returns, so the counter keeps running during the poison delay and
    // while the hero is inactive.
    SurviveGivenTime::objectiveUpdate();
    if (!poisonActive) return;
    GameObject* hero = playerObject.get();
    HealthHandler* health = playerHealthHandler.get();
    if (!hero || !health || !hero->activeInHierarchy()) return;
    // Scaling by the frame time makes the drain independent of the frame rate: 2 per second at
    // 0.02 s a frame is 0.04 a hit, or 2 after 50 frames. At the default values one kill's 10
    // points make up for five seconds of poison.
    health->getHit(Vector3::zero(), surviveGivenTimePoisonedSpecificData.PoisonDamagePerSecond * Time::deltaTime(),
                   DamageType::TYPE_POISON, nullptr, false, std::string(), WeaponIds::NOT_SET);
}

} // namespace hm::game

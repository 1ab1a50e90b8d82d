#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/text/Fields.h"
#include "engine/time/Coroutine.h"
#include "game/combat/Airstrike.h"
#include "game/objectives/Objective.h"

namespace hm::game {

struct SurviveGivenTimeSpecificData {
    // Seconds to stay alive after the activation.
    float SurviveTime = 60.0f;

    HM_FIELDS(SurviveTime)
};

// Stay alive for a given time after the activation; the seconds left show in the top counter, and
// the time the hero lies dead does not count. Bound to EvacuateEndCallback, it ends with the
// helicopter ride.
class SurviveGivenTime : public Objective {
    HM_COMPONENT(SurviveGivenTime)

public:
    // ---- authored on the template ----
    // The field keeps its designers' spelling.
    Ref<Airstrike> Airstike;
    SurviveGivenTimeSpecificData surviveGivenTimeSpecificData;
    Ref<AudioSource> helicopterAudioSource;

    bool ShouldUseTypeWriter() const override { return false; }

    void EvacuateEndCallback();

    // The counter's text: whole seconds left, then "s" (29.5 left reads 29s).
    std::string counterText() const;
    // Scaled seconds survived, without the hero's dead time.
    float elapsed() const;
    float startTimeStamp() const { return _startTimeStamp; }

protected:
    void awake() override;
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveStart() override;
    void objectiveUpdate() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;

private:
    void onActivatedShowCounter() { scaleTopDescriptionOnObjectiveActive(); }
    void onActivatedStartClock();

    float _startTimeStamp = 0.0f;
};

struct SurviveGivenTimePoisonedSpecificData {
    float PoisonDamagePerSecond = 2.0f;
    // Health points given back for every kill.
    float HealPerKill = 10.0f;

    HM_FIELDS(PoisonDamagePerSecond, HealPerKill)
};

// Survival while a poison drains the hero; every kill heals him, and the scene's light turns green.
class SurviveGivenTimePoisoned : public SurviveGivenTime {
    HM_COMPONENT(SurviveGivenTimePoisoned)

public:
    static constexpr float kPoisonDelay = 3.0f;

    SurviveGivenTimePoisonedSpecificData surviveGivenTimePoisonedSpecificData;

    bool isPoisonActive() const { return poisonActive; }
    // The light the objective tinted, or null when the scene has none.
    Light* tintedLight() const;

protected:
    void objectiveAwake() override;
    void objectiveStart() override;
    void objectiveUpdate() override;
    void onDestroy() override;

private:
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy);
    Coroutine poisonRoutine();
    static Light* findMainLight();

    bool poisonActive = false;
    bool _subscribedToSpawns = false;
    Ref<Light> _light;
};

} // namespace hm::game

#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "engine/time/Coroutine.h"
#include "game/combat/Airstrike.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

struct CaptureAreaSpecificData {
    // Seconds to stand in the circle.
    float CaptureTime = 10.0f;
    // The captured time drains while the ring is dark.
    bool DecreaseCaptureTimeWhenCircleIsInactive = false;

    HM_FIELDS(CaptureTime, DecreaseCaptureTimeWhenCircleIsInactive)
};

// An area the hero captures by standing in its ring for a time.
class CaptureArea : public AreaObjective {
    HM_COMPONENT(CaptureArea)

public:
    CaptureAreaSpecificData captureAreaSpecificData;

    float captureTimer() const { return _captureTimer; }

protected:
    void objectiveStart() override;
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;

    float _captureTimer = 0.0f;
};

// The mission's last stop: once captured, an air strike clears the place if enemies are close, a
// helicopter comes down, picks the hero up and flies off, and only then does the objective report
// its completion.
class CaptureAreaEvacuate : public CaptureArea {
    HM_COMPONENT(CaptureAreaEvacuate)

public:
    // From the end of the ring's shrink to the completion report, in seconds of game time.
    static constexpr float kEvacuationSeconds = 9.25f;
    // Hostiles this close to the hero (inclusive) call for the air strike.
    static constexpr float kAirstrikeEnemyRange = 15.0f;

    // How an evacuation ends; the survival objective ends with the same ride.
    struct EvacuationSettings {
        Ref<Airstrike> airstrike;
        Ref<AudioSource> helicopterAudioSource;
        std::string godModeId;
        // Only when a living hostile is near the hero; otherwise always.
        bool airstrikeOnlyWithEnemiesNear = true;
    };

    // ---- authored on the template (either may be empty) ----
    Ref<AudioSource> helicopterAudioSource;
    // The field keeps its designers' spelling.
    Ref<Airstrike> Airstike;

    // The completion bound on the template; its name marks the objective as an evacuation.
    void EvacuateEndCallback();

    // The ride, hosted on the objective: strike, hero stopped and unhurtable, the helicopter's
    // sound, the pick-up after 0.75 s, and the standard completion 9.25 s after the start.
    static Coroutine EvacuationRoutine(Ref<Objective> objective, EvacuationSettings settings);
    // Each frame, the pitch / volume moves linearly to its end over fadeTime seconds.
    static Coroutine HelicopterPitchFade(float startPitch, float endPitch, float fadeTime, Ref<AudioSource> audioSource);
    static Coroutine HelicopterAudioFade(bool fadeIn, float fadeTime, Ref<AudioSource> audioSource);

protected:
    void awake() override;
};

// A supply drop: while the area is captured the items of the drop appear one by one; once it is
// complete the crate is closed, hooked to its parachute and lifted away.
class CaptureAreaPackStuff : public CaptureArea {
    HM_COMPONENT(CaptureAreaPackStuff)

public:
    static constexpr float kPopInSeconds = 0.25f;

    // ---- authored on the template ----
    // Their children are the items, shown in order: all of the first container's, then the next's.
    std::vector<Ref<GameObject>> StageContainers;
    Ref<GameObject> Parachute;
    Ref<GameObject> Lid;
    Ref<GameObject> Harness;
    Ref<GameObject> Box;

    // Bound on the template: closes, hooks and lifts the crate.
    void PackStuffEndCallback();

    int childsCount() const { return _childsCount; }
    int lastIndex() const { return _lastIndex; }

protected:
    void awake() override;
    void objectiveStart() override;
    void objectiveUpdate() override;

private:
    void showItemsUpTo(int index);

    int _childsCount = 0;
    int _lastIndex = -1;
};

} // namespace hm::game

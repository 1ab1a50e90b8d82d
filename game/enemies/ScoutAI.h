#pragma once

#include "engine/ui/Image.h"
#include "game/enemies/AIHandler.h"
#include "game/mission/TargetChaseHandler.h"

namespace hm::game {

// A scout that roams neutral, looking for the hero along its view cone. Once it spots him (or is
// shot) a countdown runs over its head; when it ends the alarm sounds, the scout grows tougher,
// turns hostile and attacks.
class ScoutAI : public AIHandler {
    HM_COMPONENT(ScoutAI)

public:
    // Seconds between two looks while the hero has not been spotted.
    static constexpr float kScoutSearchInterval = 0.2f;
    // Wander points lie this many whole units away on each axis, [min, max).
    static constexpr int kWanderMin = 15;
    static constexpr int kWanderMax = 30;

    float scoutingAngle = 90.0f;
    float scoutingDistance = 12.0f;
    float scoutTimeSeconds = 3.0f;
    Ref<GameObject> scoutIndicator;
    Ref<Image> scoutIndicatorFill;
    float healthIncreaseModifier = 1.5f;
    SoundIds detectSound = SoundIds::SOUND_NONE;
    SoundIds alarmSound = SoundIds::SOUND_NONE;

    void reset() override;
    void findTarget() override;
    void attackedBy(GameObject* attacker) override;
    void scoutingFinished();

    bool isSpotted() const { return _scoutedTimestamp >= 0.0f; }
    bool isScoutingComplete() const { return _scoutingComplete; }

protected:
    void start() override;
    void update() override;

    TargetChaseHandler* chaser() const;
    void spotted();

    float _normalSpeed = 0.0f;
    int _normalHealth = 0;
    float _scoutedTimestamp = -1.0f;
    bool _scoutingComplete = false;
    Ref<GameObject> _player;
    bool _started = false;
};

} // namespace hm::game

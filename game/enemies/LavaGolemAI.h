#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/core/WeaponIds.h"
#include "game/core/WeaponSpecs.h"
#include "game/enemies/AIHandler.h"

namespace hm::game {

// The lava golem: close up it fights with its claws, and each blow leaves a burning patch in front
// of it; at middle range it stops, turns to its target and throws a ball of lava, at most every
// few seconds. While the throw plays its brain rests.
class LavaGolemAI : public AIHandler {
    HM_COMPONENT(LavaGolemAI)

public:
    // Seconds between two throw checks, and from the start of a throw to the ball leaving.
    static constexpr float kThrowCheckInterval = 0.2f;
    static constexpr float kThrowReleaseDelay = 0.65f;

    Ref<GameObject> meleeAttackFx;
    float meleeAttackFxDelay = 0.75f;
    WeaponIds lavaAttackWeaponId = static_cast<WeaponIds>(0);
    std::shared_ptr<const AnimationClip> lavaAttackAnimation;
    Ref<Transform> lavaAttackSpawn;
    float lavaAttackMinDistance = 4.5f;
    float lavaAttackMaxDistance = 12.0f;
    float lavaAttackDelay = 3.0f;
    float lavaAttackAimationDuration = 1.0f;
    SoundIds RangeAttackSoundId = SoundIds::SOUND_NONE;
    float RangeAttackSoundDelay = 0.0f;
    float RangeAttackSoundProbability = 1.0f;

    void reset() override;

    float lastThrowStamp() const { return _lavaAttackTimestamp; }
    int throws() const { return _throws; }

protected:
    void start() override;
    void update() override;

    Coroutine spawnBullet(Ref<GameObject> target);
    Coroutine spawnMeleeAttackFx();
    Coroutine playThrowSound(float delay);

    float _lavaAttackCheckTimestamp = 0.0f;
    float _lavaAttackTimestamp = 0.0f;
    bool _meleeAttackFxSpawned = false;
    float _meleeAttackFxDistance = 0.0f;
    std::optional<WeaponSpecs> _weaponSpecs;
    int _throws = 0;
};

} // namespace hm::game

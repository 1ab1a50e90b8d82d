#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/Activatable.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// A gear item placed in the world near its owner (a turret, a decoy, a mine field) or launched
// from the owner's gun toward a target (a grenade). It finds a free spot on the terrain around the
// owner or the aimed point, can aim a projectile mover on it, hands its owner to the explosion
// and spawner components beside it, and ends by an animation, by losing its health or by
// exploding.
class PlayerSpawned : public Activatable {
    HM_COMPONENT(PlayerSpawned)

public:
    static constexpr int kRings = 5;
    static constexpr int kPointsPerRing = 8;
    static constexpr float kRingStep = 1.5f;
    static constexpr float kCastRadius = 0.5f;
    static constexpr float kNavMeshTolerance = 0.5f;
    static constexpr float kForwardTargetDistance = 10.0f;

    // ---- authored ----
    bool setTarget = false;
    bool autoTargeting = false;
    bool manualTargeting = false;
    bool AnimationControlledDeactivation = false;
    std::string DeactivationAnimatorTriggerName;
    float ObjectDeactivationDelayTime = 1.0f;
    Ref<AudioSource> DeactivationSoundAudioSourceToUse;
    SoundIds DeactivationSound = SoundIds::SOUND_NONE;
    bool CallMethodOnDeactivation = false;
    Event<> MethodOnDeactivation;

    void setOwner(GameObject* owner) override;
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;
    void activate(float end) override;
    void deactivate() override;

    GameObject* player() const { return _player.get(); }
    GameObject* target() const { return _target.get(); }
    Vector3 playerForward() const { return _playerForward; }

    // Whether a point is free terrain for a placed item: a short downward sweep there meets only
    // the "TerrainPlane" layer, and the walkable surface is within reach of the spot. A sweep that
    // meets nothing is the void past the map's edge, never free.
    static bool isFreeTerrain(Vector3 point);

private:
    Coroutine delayedDeactivation(float delay);
    void invokeDeactivationMethod() { MethodOnDeactivation.invoke(); }

    Ref<GameObject> _player;
    Ref<GameObject> _target;
    Vector3 _playerForward;
    Vector3 _manualTargetPosition;
    Ref<Animator> currentAnimator;
};

} // namespace hm::game

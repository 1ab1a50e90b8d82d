#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/TargetingMarker.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/ThirdPersonCharacter.h"

namespace hm::game {

// The hero's close-combat weapon: a strike on demand that hits the target in front of the hero,
// or every hostile in a cone, with a hit effect, a hit sound and an optional knockback, while a
// full-body animation layer takes over the hero and his movement pauses. It never strikes on its
// own: only force fire (the attack button or the aim stick) starts a strike.
class PlayerMeleeHandler : public AttackHandler {
    HM_COMPONENT(PlayerMeleeHandler)

public:
    // Strikes start only while the target lies within this angle of the hero's forward.
    static constexpr float kStrikeAngle = 45.0f;
    // The full-body layer blends in and out over this long.
    static constexpr float kLayerBlendTime = 0.1f;
    static constexpr float kKnockbackBodyLife = 1.0f;
    // Without a cone the target is still hit this far beyond the range (plus both radii).
    static constexpr float kSingleTargetReach = 1.25f;

    // ---- authored ----
    Ref<Transform> weaponSpawnTransform;
    Ref<GameObject> targetingIndicatorPrefab;
    Ref<AudioSource> MeleeWeaponSwingAudioSource;
    // The swing's volume and pitch ranges (the clips are the weapon row's).
    float swingMinVolume = 0.8f;
    float swingMaxVolume = 1.0f;
    float swingMinPitch = 0.9f;
    float swingMaxPitch = 1.1f;

    // The animator key of "MeleeAttackRoll".
    static int MeleeAttackRoll();

    // ---- overrides ----
    bool isAllowedAttackAngle() override;
    void setTarget(GameObject* target) override;
    void equipWeapon(const WeaponSpecs& weaponSpecs) override;
    Coroutine delayedAttack() override;
    void playAttackSound(bool Attenuation, float AttenuationPercentage) override;

    // ---- operations ----
    void HitTarget(HealthHandler* targetHealthHandler, float targetColliderRadius, bool knockback);
    void ShowHitFx(Vector3 targetPosition);
    // A routine on the mission coordinator, so that it outlives the strike.
    static Coroutine KnockbackTarget(Ref<GameObject> target, Vector3 dir, float force);
    void setTargetingIndicator(GameObject* target, Collider* targetCollider) {
        _targetingIndicator.show(target, targetCollider);
    }
    GameObject* getWeaponModel() const { return _weaponModel.get(); }
    void OnEvacuationStartedAction() { _evacuationHasStarted = true; }

    // ---- read-outs ----
    bool meleeLayerEnabled() const { return _meleeAnimatorLayerEnabled; }
    float meleeLayerWeight() const { return _meleeAnimatorLayerWeight; }
    GameObject* targetingIndicator() const { return _targetingIndicator.marker(); }
    TrailRenderer* trail() const { return _trailRender.get(); }
    int strikesStarted() const { return _strikes; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void setMoverEnabled(bool enabled);
    Animator* heroAnimator() const { return _animator.get(); }

    Ref<GameObject> _weaponModel;
    Ref<TrailRenderer> _trailRender;
    Ref<MovementHandler> _movementHandler;
    Ref<ThirdPersonCharacter> _character;
    Ref<PlayerController> _playerController;
    Ref<PlayerHealthHandler> _playerHealthHandler;
    TargetingMarker _targetingIndicator;
    Ref<Collider> _targetCollider;
    int _animatorFullBodyAnimsLayerIndex = -1;
    bool _meleeAnimatorLayerEnabled = false;
    float _meleeAnimatorLayerWeight = 0.0f;
    int _meleeSoundIndexToPlay = 0;
    int _lastmeleeSoundIndexToPlay = -1;
    bool _evacuationHasStarted = false;
    bool _evacuationSubscribed = false;
    CoroutineHandle _strikeRoutine;
    int _strikes = 0;
};

} // namespace hm::game

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/core/ControlsType.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/mission/AimIndicator.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/objectives/Mission.h"

namespace hm::game {

// Where one weapon hangs on the hero's back during the helicopter pick-up.
struct PlayerBackWeaponTransform {
    WeaponIds WeaponId = WeaponIds::NOT_SET;
    Vector3 Position;
    // Local Euler angles.
    Vector3 Rotation;
};

// Ties the hero's parts together (attack component, mover, character mover, status effects,
// health): keeps the hero facing its target, plays its death and hands it to the end of the
// mission, freezes and unfreezes it, revives it, shows the aim indicators and switches the
// control scheme. Allied ghost heroes carry it too, with end results off.
class PlayerController : public Behaviour, public AnimationEventReceiver {
    HM_COMPONENT(PlayerController)

public:
    static const int IsShootingId;
    static const int ShootContinousId;
    static const int FireId;
    static const int FireShotgunId;
    static const int ForwardId;
    static const int TurnId;
    static const int IsReloadingId;
    static const int HelicopterPickupPartTwoId;

    // How long the hero keeps facing a lost target, and the pause between death and the end.
    static constexpr float kLookTargetHoldTime = 0.2f;
    static constexpr float kDeathEndDelay = 3.5f;
    static constexpr float kDeathPushForce = 50.0f;

    // ---- settings (set on the template) ----
    Ref<GameObject> respawnEffect;
    std::vector<Ref<Rigidbody>> _ragdollBodyParts;
    Ref<AimIndicator> AimIndicatorSkill;
    Ref<Transform> PlayerBackTransform;
    std::vector<PlayerBackWeaponTransform> PlayerBackWeaponTransforms;
    Ref<LevelController> levelController;
    Ref<GameObject> playerNameBillboarder;
    Ref<Text> playerNameText;
    // The weapon model hung on the back in the helicopter pick-up.
    Ref<GameObject> backWeapon;

    // Raised when the hero is unfrozen / frozen. A subscriber that is destroyed is dropped, and a
    // copy of the hero (a ghost ally) starts without the original's subscribers.
    TrackedEvent<> PlayerEnabled;
    TrackedEvent<> PlayerDisabled;

    void disablePlayer(bool isTutorial);
    void enablePlayer();
    void respawnPlayer(Vector3 position);
    // A routine on this object: waits `delay` s of game time, then revives at the position.
    Coroutine respawnPlayer(float delay, Vector3 position);
    void setRagdoll(bool on);
    void SetAiming(bool state, float angle, float distance, bool canShoot);
    void SetSkillAiming(bool state, Vector2 direction, float placementRange, bool canShoot);
    GameObject* findTarget();
    // TAP -> STICK_ATTACK_BUTTON -> STICK_AUTO_ATTACK -> TAP.
    void switchControls();
    // "1", "2" or "3"; anything else changes nothing (false).
    bool switchControlsToType(const std::string& text);
    void FireTrigger();
    void PassHelicopterAnimator(Animator* animator) { _heliAnimator = animator; }
    bool isEvacuating() const { return static_cast<bool>(_heliAnimator); }
    void setPlayerName(const std::string& name);
    void setShowingEndResults(bool show) { _showEndResults = show; }
    bool isShowingEndResults() const { return _showEndResults; }
    void setAutoTargeting(bool on) { _autoTargeting = on; }
    void setAttackHandler(AttackHandler* attackHandler);
    void playerTookStep(const AnimationEvent& event);
    void WeaponUnequippedEvent();
    void OnEvacuationStartedAction();

    bool isDisabled() const { return _isDisabled; }
    AttackHandler* attackHandler() const { return _attackHandler.get(); }
    MovementHandler* movementHandler() const { return _movementHandler.get(); }
    ThirdPersonCharacter* character() const { return _character.get(); }
    HealthHandler* healthHandler() const { return _healthHandler.get(); }
    AimIndicator* aimIndicator(int index) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void findLinks();
    void createAimIndicators();
    void handleDeath();
    void playSound(SoundIds id);
    Coroutine endAfterDeath();
    Coroutine evacuationPriorityRoutine();
    Animator* animator() const;

    Ref<AttackHandler> _attackHandler;
    Ref<MovementHandler> _movementHandler;
    Ref<ThirdPersonCharacter> _character;
    Ref<StatusEffectHandler> _statusEffectHandler;
    Ref<HealthHandler> _healthHandler;
    Ref<Collider> _mainCollider;
    Ref<Animator> _animator;
    std::array<Ref<AimIndicator>, 2> _aimIndicators;
    bool _isDisabled = false;
    bool _preventAttacksPreviousState = false;
    float _lastLookTargetTime = -1000.0f;
    bool isShootingSet = false;
    int _animatorWeaponType = 0;
    bool _showEndResults = true;
    bool _autoTargeting = false;
    MissionType _missionType = MissionType::Campaign;
    Ref<Animator> _heliAnimator;
    bool _evacuationSubscribed = false;
    struct RestPose {
        Vector3 position;
        Quaternion rotation;
    };
    // Where the model holds each ragdoll part, taken the first time the ragdoll switches.
    std::vector<RestPose> _ragdollRestPoses;
};

} // namespace hm::game

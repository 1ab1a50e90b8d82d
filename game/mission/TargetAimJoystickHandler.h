#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/PlayerController.h"

namespace hm::game {

// Which parts of the aim stick tutorials allow. Stored only: nothing below changes with it.
enum class EAimMode : int {
    AIM_MODE_BOTH = 0,
    AIM_MODE_SHOT_ONLY = 1,
    AIM_MODE_AIM_ONLY = 2,
    AIM_MODE_NO_ACTION = 3,
};

// The aim-and-fire stick of the mission HUD (one per mission, Instance). Pressing it fires the
// hero's current weapon in bursts of the weapon's fireBurstTime for as long as the press lasts,
// the target picked by auto-aim (hostile first, then neutral, line of sight, within range).
// Dragging does nothing: the knob stays centred and the hand-aim queries report "not aimed".
class TargetAimJoystickHandler : public Behaviour,
                                 public IPointerUpHandler,
                                 public IPointerDownHandler,
                                 public IDragHandler {
    HM_COMPONENT(TargetAimJoystickHandler)

public:
    // The stick of the current mission; set when the component is created, cleared when it goes.
    static TargetAimJoystickHandler* Instance();

    // ---- set on the scene object ----
    // The knob; alpha 1 while the stick reacts, 0.25 when not.
    Ref<Image> InnerElement;
    Ref<RectTransform> AimAreaTransform;
    // The ring around the aim area.
    Ref<Image> AimAreaImage;
    // A press counts as holding once it lasted this long (0 once the stick starts).
    float AutoAimTriggerTime = 0.3f;
    float MinimumAimAreaAlpha = 0.25f;
    // Belong to a hand-aim mode this stick does not have; kept for the layouts that set them.
    float AimTriggerDistance = 0.15f;
    float MaxJoyDistance = 100.0f;

    // ---- pointer notifications ----
    void onPointerUp(PointerEventData& eventData) override;
    void onPointerDown(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;

    // ---- operations ----
    void SetInteractable(bool interactable);
    bool GetInteractable() const { return _interactable; }
    // The weapon switch hands over the newly equipped weapon's attack component.
    void SetAttackHandler(AttackHandler* attackHandler);
    void ResetFiringState();
    void CancelFiring() { StopFire(); }
    void CancelAiming();
    // Cancels the aiming of every hero skill slot's button.
    void ResetSkillslotAimedButtons();
    bool GetIsHolding();
    bool ShouldFireBeStopped() const;
    int GetClickCount() const { return _clickCount; }
    void ResetClickCount() { _clickCount = 0; }
    void SetCurrentAimMode(EAimMode mode) { _currentAimMode = mode; }
    EAimMode GetCurrentAimMode() const { return _currentAimMode; }
    bool GetIsAimed() const { return _isAimed; }
    float GetLastAimingAngle() const { return _lastAimingAngle; }
    float GetLastAimingDistance() const { return _lastAimingDistance; }
    // start + (0, 0, 3.5) turned by `angle` degrees about the vertical axis, times `distance`.
    static Vector3 GetLookAtAimPosition(Vector3 start, float angle, float distance);
    GameObject* GetParentWrapperObject() const;
    float GetBoundariesAlpha() const;
    void ShowBoundaries();
    void HideBoundaries();
    void AutomaticFireTrigger();
    // The press and release flows without a pointer event (press position (0, 0)).
    void DebugPointerDown();
    void DebugPointerUp();
    void DebugAttack();
    bool IsMagEmpty();
    bool HasZeroAmmo();

    // ---- read-outs ----
    bool isPointerDown() const { return _pointerIsDown; }
    bool isFiring() const { return _isFiring; }
    bool isEvacuationStarted() const { return _evacuationStarted; }
    bool automaticFireTriggerFeatureIsOn() const { return _automaticFireTriggerFeatureIsOn; }
    void setAutomaticFireTriggerFeatureIsOn(bool on) { _automaticFireTriggerFeatureIsOn = on; }
    bool firstShotTriggered() const { return _firstShotTriggered; }
    float fireStartTime() const { return _fireStartTime; }
    Vector2 pointerStartPosition() const { return _pointerStartPosition; }
    AttackHandler* attackHandler() const { return _attackHandler.get(); }
    GameObject* player() const { return _player.get(); }

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // "AutoFire [n]": no argument toggles the automatic fire while aiming, a whole number above
    // 0 turns it on, anything else off.
    static void registerConsoleCommand();

private:
    void pointerDown(Vector2 position);
    void pointerUp();
    void FireTrigger();
    void Fire(bool aim);
    void StopFire();
    void releasePointer();
    void fadeBoundaries(float to, float nudge);
    bool isHeroDead() const;
    // The hero's segmented magazine while a gun that uses it is held.
    AmmoHandler* ammo();
    bool isMeleeEquipped();
    float fireBurstTime();
    void takeHero();
    void subscribe();
    void unsubscribe();
    void onEvacuationStarted();
    void onWeaponSwitched();

    Ref<GameObject> _player;
    Ref<Collider> _playerCollider;
    Ref<HealthHandler> _playerHealthHandler;
    Ref<PlayerController> _playerController;
    Ref<AttackHandler> _attackHandler;
    // The ranged weapon's attack component (it keeps its own target).
    Ref<AttackHandler> _shootingHandler;
    Ref<Behaviour> _subscribedMissionController;

    bool _pointerIsDown = false;
    float _pointerDownTime = -1.0f;
    Vector2 _pointerStartPosition;
    float _fireStartTime = -1.0f;
    float _debugAttackTime = -1.0f;
    bool _isFiring = false;
    bool _isHolding = false;
    bool _isAimed = false;
    bool _isAiming = false;
    bool _wasAiming = false;
    bool _interactable = true;
    bool _evacuationStarted = false;
    int _clickCount = 0;
    bool _automaticFireTriggered = false;
    bool _automaticFireTriggerFeatureIsOn = true;
    bool _firstShotTriggered = false;
    EAimMode _currentAimMode = EAimMode::AIM_MODE_BOTH;
    float _lastAimingAngle = 0.0f;
    float _lastAimingDistance = 0.0f;
};

} // namespace hm::game

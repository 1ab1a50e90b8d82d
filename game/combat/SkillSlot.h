#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/core/EquipmentIds.h"

namespace hm::game {

class Activatable;
class AttackHandler;
struct EquipmentSpecs;

// One active use of a slot's item.
struct SkillInstance {
    float timestamp = 0.0f;
    Ref<GameObject> skillObject;
    bool isDead = false;
    // When an older use expired while this one ran, and how long this one still had then.
    float tempStamp = -1.0f;
    float ownCooldown = -1.0f;
};

// One in-mission gear slot: which gear it holds, when it was last used and how many of its uses
// are out. Using it takes the gear's pooled item, asks it where it may go, marks the spot (a
// beacon and a fall from the sky for orbital drops) and activates the item there after the gear's
// delay. The hero's three slots sit on the HUD with a SkillSlotAimedButton; a ghost ally adds bare
// slots to itself and drives them from its AI.
class SkillSlot : public Behaviour {
    HM_COMPONENT(SkillSlot)

public:
    static constexpr float kLongAgo = -10000.0f;
    static constexpr float kOrbitHeight = 100.0f;
    static constexpr float kOrbitFallTime = 0.5f;

    // ---- authored ----
    int skillIndex = 0;
    // Shown while the slot cools down; a slot without it (an ally's) skips the hero checks.
    Ref<GameObject> cooldownBase;
    Ref<Image> cooldownImage;
    Ref<Image> cooldownImageFlasher;
    Ref<Image> iconImage;
    Ref<GameObject> instanceCountBase;
    Ref<Image> instanceCountFill;
    Ref<Text> instanceCountText;
    EquipmentIds id = EquipmentIds::NONE;
    Ref<HealthHandler> playerHealthHandler;
    Color cooldownIconColor = Color(0.45f, 0.45f, 0.45f, 1.0f);

    // ---- set-up and use ----
    // A row configures the slot for that gear; none leaves it empty (the coordinator hides it).
    void init(const EquipmentSpecs* specs, GameObject* skillOwner);
    // Uses the gear; the zero vector asks for automatic placement. False when refused or when no
    // spot was found (nothing then changes).
    bool activated(Vector3 targetPosition);

    void updateInstanceCount(int amount);
    int getInstanceCount() const { return _currentInstanceCount; }
    float getCurrentCooldown() const { return _cooldownTime - _cooldownReductionTime; }
    bool isInCooldown() const;
    void setButtonInteractable(bool interactable);
    bool isButtonInteractable() const { return _buttonInteractable; }
    void setOnCancelButtonEnabling(bool enabling);
    void setSkillDelay(float delay) { _skillDelay = delay; }

    // Kills shorten the running cooldown, never below nothing left to wait.
    void ChangeRegenerationValue(float valueToAdd);
    void ResetCooldownTimer() { _timestamp = kLongAgo; }
    void ResetCooldownReductionTimer() { _cooldownReductionTime = 0.0f; }
    void OnPlayerRevived();

    bool GetAimable() const { return _aimable; }
    bool GetThrowableFromTo() const { return _throwableFromTo; }
    float GetPlacementRange() const { return _placementRange; }
    bool GetCanBePlacedAtPlayerPosition() const { return _canBePlacedAtPlayerPosition; }
    bool GetFindsClosestEnemyOnAutoAim() const { return _findsClosestEnemyOnAutoAim; }
    GameObject* skillOwner() const { return _skillOwner.get(); }
    float skillDuration() const { return _skillDuration; }
    float skillDelay() const { return _skillDelay; }
    int maxInstanceCount() const { return _maxInstanceCount; }
    float timestamp() const { return _timestamp; }
    float cooldownReductionTime() const { return _cooldownReductionTime; }
    const std::vector<std::shared_ptr<SkillInstance>>& instances() const { return _instances; }
    SkillSlotAimedButton* button() const { return _button.get(); }
    // The last progress of the cooldown display (0 just used, 1 ready).
    float progress() const { return _progress; }

    // ---- blocking items ----
    // An item that blocks other activations (the melee super-attack) is out for this owner: none
    // of the owner's slots may be used until it ends. Each owner has its own block, so a ghost
    // ally's swing never locks the hero's slots.
    static bool isAnyItemActiveFor(const GameObject* owner);
    static void setAnyItemActive(GameObject* owner, bool active);
    // Lifts every block (a new mission).
    static void clearAnyItemActive();

    // Makes every skill slot of the mission (under the coordinator's skillSlotsBase) usable or not.
    static void SetAllSkillsInteractable(bool active);
    // The hero's slots of the mission, in slot order.
    static std::vector<SkillSlot*> heroSlots();

    // Run-time state the hero's gun (the kill cut) and the tools read directly.
    float _cooldownTime = 0.0f;
    float _cooldownReductionTime = 0.0f;
    float _timestamp = kLongAgo;
    float _durationBetweenUsages = 3.0f;
    bool DisabledByAiming = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Coroutine handleDropItem(float delay, bool dropFromOrbit, Vector3 point, std::shared_ptr<SkillInstance> record);
    Coroutine onDropComplete(float delay, Ref<GameObject> object, Vector3 point, std::shared_ptr<SkillInstance> record);
    bool spotIsOnTerrain(Vector3 candidate) const;
    GameObject* ownerObject() const;
    void applyInteractable();
    void revived() { OnPlayerRevived(); }

    Ref<GameObject> _skillOwner;
    float _skillDuration = 0.0f;
    float _skillDelay = 0.0f;
    int _maxInstanceCount = 1;
    std::vector<std::shared_ptr<SkillInstance>> _instances;
    float _targetFillAmount = 1.0f;
    Ref<SkillSlotAimedButton> _button;
    bool _buttonInteractable = true;
    int _currentInstanceCount = 0;
    bool _aimable = false;
    bool _throwableFromTo = false;
    bool _canBePlacedAtPlayerPosition = true;
    bool _findsClosestEnemyOnAutoAim = false;
    float _placementRange = 0.0f;
    Ref<AttackHandler> _playersShootingHandler;
    Ref<Collider> _playerCollider;
    float _progress = 1.0f;
    bool _subscribed = false;
};

} // namespace hm::game

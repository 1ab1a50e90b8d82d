#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/combat/AssetRef.h"
#include "game/combat/DamageType.h"
#include "game/combat/GodModeTimedElement.h"
#include "game/combat/HealthType.h"
#include "game/combat/Skill.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/presentation/HealthBar.h"

namespace hm::game {

class LevelController;

// The life of every actor and destructible object in a mission: the hero (PlayerHealthHandler),
// enemies, allies, turrets, objective objects and crates. Every hit and every heal arrives through
// getHit; health stays between a floor and a ceiling; holders of invulnerability keep their own
// entries; a death runs the registered death callbacks in order, the death sounds, the generic death
// (pooled effects and the return to the pool) and, for hostile actors, the coordinator's enemy-death
// notification, in that order. Registers itself in the combat-object registry on its first frame
// and leaves it when destroyed.
class HealthHandler : public Behaviour, public IResetable {
    HM_COMPONENT(HealthHandler)

public:
    // Takes the dying object. Equal when made from the same (object, member function), so a holder
    // removes its callback with a freshly made one; never called once its object is destroyed.
    using DeathCallback = TrackedCallback<GameObject*>;
    using SimpleCallback = TrackedCallback<>;
    using AttackedCallback = TrackedCallback<GameObject*>;
    using HitCallback = TrackedCallback<float>;

    // The time a holder passes to SetGodMode for an entry that lasts until it is removed.
    static constexpr float kGodModeUnlimited = -1.0f;
    // Hit sounds and death sounds are heard fully within the first distance, not beyond the second.
    static constexpr float kSoundMaxVolumeDistance = 7.5f;
    static constexpr float kSoundMinVolumeDistance = 40.0f;

    // ---- settings (authored on the template) ----
    HealthType type = HealthType::TYPE_NONE;
    float healthBase = 100.0f;
    bool healthScalesWithDifficulty = false;
    // When set, its armour upgrade value replaces healthBase.
    AssetRef<Skill> healthIncreaseSkill;
    Ref<GameObject> healthBarRoot;
    Ref<HealthBar> healthBar;
    bool hideBarAtFullHealth = false;
    bool hideHealthBarOnDeath = true;
    bool displayDamage = false;
    SoundIds bulletHitSound = SoundIds::SOUND_NONE;
    SoundIds meleeHitSound = SoundIds::SOUND_NONE;
    // Editor-bound actions used instead of the sound ids when those are SOUND_NONE.
    Event<> BulletHitSoundMethodToCall;
    Event<> MeleeHitSoundMethodToCall;
    // Death runs kill() (effects and deactivation); otherwise onDeath() only and the actor's AI
    // finishes the death itself.
    bool useGenericDeath = false;
    PoolIds deathEffect = PoolIds::POOLED_UNNASSIGNED;
    float deathEffectScale = 1.0f;
    PoolIds PooledZombieExplosion = PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION;
    SoundIds BasicDeathSound = SoundIds::SOUND_NONE;
    SoundIds AdditionalDeathSound = SoundIds::SOUND_NONE;
    Ref<ParticleSystem> hitParticleEffect;
    Ref<Transform> hitAnimationBone;
    float hitRotationAmount = 0.0f;  // degrees
    Vector3 hitRotationAxis = Vector3::zero();

    // ---- public state ----
    // The last hit came from the hero object itself and not from gear.
    bool isLastDamageFromPlayer = false;
    // Effective damage of every hit (healing negative).
    TrackedEvent<float> onHitAction;
    // Run when the component is switched off (also how a pooled actor goes back to its pool),
    // except during a scene transition; dropped afterwards.
    TrackedEvent<> onDisableCallback;
    // The attacker of every hit that is not area damage.
    TrackedEvent<GameObject*> attackedCallback;

    // ---- the resettable step (creation and every take from a pool) ----
    void reset() override;

    // ---- hits ----
    // The only way damage and healing reach an actor (negative damage heals).
    virtual void getHit(Vector3 force, float damage, DamageType damageType, GameObject* attacker,
                        bool isDamageFromGear = false, const std::string& sourceId = {},
                        WeaponIds weaponId = WeaponIds::NOT_SET);
    virtual int getInitialHealth();
    virtual float getStaggerChance() { return 0.0f; }

    // Generic death: onDeath, pooled death effects, deactivation.
    void kill();
    // Runs and drops the death callbacks, then plays the death sounds.
    void onDeath();

    // ---- callbacks ----
    // Appends unless an equal callback is listed already.
    void addOnDeathCallback(DeathCallback callback);
    void removeOnDeathCallback(const DeathCallback& callback);
    void removeOnDeathCallbacks();
    std::size_t deathCallbackCount() const { return _onDeathCallbacks.items.size(); }
    void addOnDisableCallback(SimpleCallback callback) { onDisableCallback.add(std::move(callback)); }
    void AddOnHitCallback(HitCallback callback) { onHitAction.add(std::move(callback)); }

    // ---- invulnerability ----
    // Enable sets (or replaces) this holder's entry: for timeAmount seconds of game time, or until
    // removed when timeAmount is kGodModeUnlimited; a timed claim of 0 or less has already run out,
    // so it removes the entry like a disable does. Disable removes the holder's entry.
    void SetGodMode(bool enable, const std::string& id, float timeAmount = kGodModeUnlimited);
    // Some entry is listed (no expiry check).
    bool isGodModeActive() const { return !_godModeTimedElements.empty(); }
    // The flag as of the last expiry check.
    bool getGodMode() const { return _godMode; }
    const std::vector<GodModeTimedElement>& godModeElements() const { return _godModeTimedElements; }

    // ---- health ----
    // Health and the bar's shown value, unclamped.
    void setHealth(float health);
    // Maximum and current health, the bar's maximum and shown value.
    void setMaxHealth(int health);
    // Maximum = maximum x modifier (truncated), health refilled to it; the bar is not told.
    void increaseMaxHealth(float modifier);
    void setMinHealth(float minHealth) { _minHealth = minHealth; }
    float getMinHealth() const { return _minHealth; }

    float StunModeHitDamageMultiplier() const { return InStunModeHitDamageMultiplier; }
    void setStunModeHitDamageMultiplier(float value) { InStunModeHitDamageMultiplier = value; }

    float getHealth() const { return _health; }
    int getMaxHealth() const { return maxHealth; }
    float getHealthPercentage() const;
    // Health at 0 or below, and the first frame has passed.
    bool isDead() const { return _health <= 0.0f && _hasStarted; }
    bool hasStarted() const { return _hasStarted; }
    bool hasTakenDamage() const { return _health < static_cast<float>(maxHealth); }
    float getTotalDamage() const { return _totalDamage; }
    float getTotalDamageFromGear() const { return _totalDamageFromGear; }
    WeaponIds getFatalHitWeaponId() const { return fatalHitWeaponId; }
    const std::string& GetFatalHitSource() const { return fatalHitSource; }
    Vector3 getFatalHitVector() const { return fatalHitVector; }
    float hitRotation() const { return _hitRotation; }

    // ---- presentation ----
    // The bullet's impact sound is played here when this answers true.
    bool playBulletHitSound();
    void playMeleeHitSound();
    // The stacked floating damage number (run every frame; forced when the actor is switched off).
    void displayStackedDamage(bool forceDisplay);
    FloatingTextDisplayer* damageFloatingText() const { return _damageFloatingText.get(); }
    float damageToDisplay() const { return _damageToDisplay; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    // Expired timed entries go; the cached flag follows the list.
    void updateGodMode();
    // The scene's coordinator (it caches itself); null outside a mission.
    static LevelController* levelController();
    Vector3 groundPosition() const;
    // The steps of a death: callbacks and sounds; the generic death's effects and deactivation.
    void deathSteps();
    void killSteps();
    void deathEffectsAndDeactivation();

    float _health = 0.0f;
    int maxHealth = 0;
    float _minHealth = 0.0f;
    bool _hasStarted = false;
    std::vector<GodModeTimedElement> _godModeTimedElements;
    bool _godMode = false;
    float InStunModeHitDamageMultiplier = 1.0f;
    float _totalDamage = 0.0f;
    float _totalDamageFromGear = 0.0f;
    WeaponIds fatalHitWeaponId = WeaponIds::NOT_SET;
    std::string fatalHitSource;
    Vector3 fatalHitVector = Vector3::zero();
    float _hitRotation = 0.0f;
    float _hitEffectTimestamp = -1000.0f;

    Ref<FloatingTextDisplayer> _damageFloatingText;
    float _damageToDisplay = 0.0f;
    float _damageToDisplayYOffset = 0.0f;
    float _damageTimestamp = 0.0f;
    float _displayNextDamageTime = 0.0f;
    float _lastDisplayedDamage = 0.0f;

    // Run-time subscriptions: a copy of the actor starts without them.
    struct DeathCallbackList {
        std::vector<DeathCallback> items;
        DeathCallbackList() = default;
        DeathCallbackList(const DeathCallbackList& /*other*/) {}
        DeathCallbackList& operator=(const DeathCallbackList&) = delete;
    };
    DeathCallbackList _onDeathCallbacks;

    Ref<StatusEffectHandler> _statusEffectHandler;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    int _gotHitTriggerId = 0;

    // A death is being handled: nested deaths of this actor do not run its callbacks again.
    bool _deathInProgress = false;
    bool _killRequested = false;
    // The hit swing is an offset on the bone's pose (see lateUpdate).
    Quaternion _boneBaseRotation = Quaternion::identity();
    Quaternion _boneSwungRotation = Quaternion::identity();
    bool _boneSwingApplied = false;
};

} // namespace hm::game

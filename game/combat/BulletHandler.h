#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/combat/BulletHitReaction.h"
#include "game/combat/DamageType.h"
#include "game/combat/HealthType.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/mission/MovementHandler.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// Which contacts play a projectile's own hit sound.
enum class AudioPlayOnMode : std::int32_t {
    ALL_OBJECTS = 0,
    NON_ALIVE = 1,
    PLAYER = 2,
    NPC = 3,
    ALL_CHARACTERS = 4,
};

enum class EFadeOutObjectType : std::int32_t {
    PARTICLE_SYSTEM = 0,
    MESH_RENDERER = 1,
    SKINNED_MESH_RENDERER = 2,
};

// One part of a projectile that fades near the end of its range.
struct FadeOutComponent {
    Ref<GameObject> FadeOutTarget;
    EFadeOutObjectType Type = EFadeOutObjectType::MESH_RENDERER;
};

// A part's appearance before fading: the colour property that fades and its value.
struct OriginalAlphaValue {
    std::string Parameter;
    Color Value;
    float AlphaValue = 0.0f;
    bool recorded = false;
};

// The pooled projectile every shooter fires (the hero's and the enemies' shots, fragments, standing
// projectiles). A shooter takes one from its pool, places it, arms it with init, may limit its
// range, and aims it with setTarget; from then on it flies by its mover, ends by life time or
// range (fading near the end), and on contact hurts objects of another side, runs its impact
// reaction, shows its hit effect and is removed or passes through. Removal is deactivation: the
// object goes back to its pool.
class BulletHandler : public Behaviour, public IResetable {
    HM_COMPONENT(BulletHandler)

public:
    // Within this long after any projectile touched a living target, the next one pushes with
    // force 1 only, so a stream of bullets does not fling its targets about.
    static constexpr float timeWithoutForce = 0.5f;
    // Contacts push the target along the projectile's forward by force x this.
    static constexpr float kForceScale = 500.0f;
    // Shared by every projectile: the last contact with a living object of another side.
    static float bulletForceTimeStamp;
    static int LastBulletSpawnSoundId;

    // ---- authored ----
    SoundIds hitSound = SoundIds::SOUND_BUTTONS;
    AudioPlayOnMode BulletHitPlayedOnMode = AudioPlayOnMode::ALL_OBJECTS;
    // The projectile's side: objects whose health has this type are never touched.
    HealthType type = HealthType::TYPE_NONE;
    // Seconds of life, counted only without a range.
    float maxLife = 0.0f;
    bool removeOnHit = false;
    bool penetrateNonAliveObjects = false;
    // Stands still and hits what stays in contact at most once per fireRate seconds.
    bool staticBullet = false;
    // The hit effect; each projectile makes its own free copy when it is created.
    Ref<ParticleSystem> hitFxPrefab;
    bool showHitFxOnDestroy = false;
    PoolIds effectOnSetTarget = PoolIds::POOLED_UNNASSIGNED;
    bool OverrideEffectOnSetYPosition = true;
    float OverrideEffectOnSetYPositionValue = 0.0f;
    PoolIds effectAfterBulletOnGround = PoolIds::POOLED_GROUND_EXPLOSION;
    PoolIds effectAfterDestroyingBullet = PoolIds::POOLED_UNNASSIGNED;
    bool EndOfRangeExplosionEffectEnabled = false;
    PoolIds EndOfRangeExplosionEffect = PoolIds::POOLED_SPIDER_XPLO;
    SoundIds EndOfRangeExplosionSound = SoundIds::SOUND_NONE;
    bool DontDestroyOnMaxRange = false;
    bool isDamageFromGear = false;
    bool noDirectDamage = false;
    // 0..1: how far to lead a moving target object.
    float increasePrecision = 0.0f;
    float fireRate = 0.0f;
    bool FadeOutOnRangeEnd = false;
    float FadeOutStartPoint = 0.8f;
    float FadeOutSpeed = 0.0f;
    std::vector<FadeOutComponent> ComponentsToFadeOut;
    AudioSourceAndClips BulletSpawnAudioSourceAndClipsToPlay;

    // ---- state ----
    // The removal notification, with the projectile; emptied every time it is enabled.
    Event<GameObject*> OnDestroyAction;
    float maxRange = -1.0f;
    Vector3 StartPosition;
    float damage = 0.0f;
    float BulletForce = 0.0f;
    bool isPoolCreated = false;
    bool isOnSetTargetPoolCreated = false;
    float lastFire = 0.0f;
    std::vector<OriginalAlphaValue> OriginalAlphaValues;
    WeaponIds weaponId = WeaponIds::NOT_SET;
    int nextBulletSpawnSoundId = -1;

    // ---- the resettable step (taken from the pool) ----
    void reset() override;

    // ---- arming and aiming ----
    // False (logged, the projectile put back) when the object has no mover: it cannot fly.
    bool init(float speed, float bulletForce, float damage, DamageType type, GameObject* owner, int bulletNr,
              WeaponIds bulletWeaponId, bool DoNotPlaySpawnSound = false);
    void setTarget(Vector3 point);
    void setTarget(GameObject* target);
    // The travelled distance at which the projectile ends; not above 0: no range.
    void MaxRange(float range) { maxRange = range; }
    MovementHandler* movementHandler() const { return _movementHandler.get(); }
    bool isArmed() const { return _armed; }

    Vector3 startScale() const { return _startScale; }
    void setStartScale(Vector3 scale) {
        _startScale = scale;
        _startScaleKnown = true;
    }

    // ---- what impact reactions read ----
    virtual DamageType getDmgType() const { return _damageType; }
    virtual GameObject* getOwner() const { return _owner.get(); }
    virtual bool shouldPenetrate() const { return !removeOnHit; }
    virtual bool shouldRicochet() const { return false; }
    virtual float getDmgModifier(GameObject* /*target*/) { return 1.0f; }
    // The contact rule.
    virtual void collidedWith(GameObject* obj);

    // Removal: appearance restored, deactivated (back to the pool), trail cleared, removal effect,
    // OnDestroyAction, and the hit effect when asked.
    void destroyBullet(bool hitFx);
    void showHitFx();
    ParticleSystem* hitFx() const { return _hitFx.get(); }

    // The shared stamps of a fresh process (tests start several engines in one process).
    static void resetSharedState();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onCollisionEnter(Collision& collision) override;
    void onCollisionStay(Collision& collision) override;

    void fadeStep();
    void restoreAppearance();
    void placeOnTargetEffect(Vector3 point);
    void placeGroundMark(GameObject* other);
    void staticContact(GameObject* other);
    // Whether the hit sound is due for this contact under BulletHitPlayedOnMode.
    bool hitSoundDue(bool targetHasHealth) const;
    void playHitSound();

    DamageType _damageType = DamageType::TYPE_DEFAULT;
    float _timestamp = 0.0f;
    Ref<MovementHandler> _movementHandler;
    Ref<GameObject> _owner;
    Vector3 _startScale = Vector3::one();
    Ref<ParticleSystem> _hitFx;
    Ref<BulletHitReaction> _hitReaction;
    bool _armed = false;
    float _authoredMaxRange = -1.0f;
    bool _startScaleKnown = false;
};

} // namespace hm::game

#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/TargetingMarker.h"
#include "game/combat/WeaponsAttributes.h"
#include "game/enemies/AISoundSource.h"

namespace hm::game {

// The attack component of every ranged weapon: enemy gunners, turrets and (through the hero's
// gun) the hero. It keeps the attack loop and turns each contact moment into projectiles taken
// from the weapon's pool, placed at the muzzle (alternating muzzles when there are several) and
// aimed with the weapon's spread and dispersion; it counts its own magazine and reloads (unless
// it uses the hero's segmented ammunition), flashes the muzzle, raises a noise enemies hear and
// keeps a marker under its target.
class ShootingHandler : public AttackHandler {
    HM_COMPONENT(ShootingHandler)

public:
    // Targets nearer than this are shot from bulletSpawnShort when there is one.
    static constexpr float kShortMuzzleDistance = 3.0f;
    // The spread and dispersion turn this long an arm about the vertical axis.
    static constexpr float kSpreadArm = 10.0f;

    // ---- authored ----
    Ref<Transform> bulletSpawn;
    Ref<Transform> bulletSpawnShort;
    // Used in turn, one per projectile, when not empty.
    std::vector<Ref<Transform>> bulletSpawns;
    Ref<Image> reloadIndicator;
    Ref<GameObject> reloadIndicatorBase;
    Ref<GameObject> targetingIndicatorPrefab;
    // Aim straight along the turning node instead of at the target.
    bool shootForward = false;
    // Idle seconds after which a half-empty magazine reloads; not positive: never.
    float autoReloadAfterSeconds = -1.0f;
    bool isPlayerAmmoSystemAvailable = false;
    bool isDamageFromGear = false;
    bool EnableAudioAttenuationOnPlayerDistance = false;
    float AttenuationVolumeRangeMin = 1.0f;
    float AttenuationVolumeRangeMax = 13.0f;
    Ref<AudioSource> clipInSoundAudioSource;
    Ref<AudioSource> reloadSoundAudioSource;

    // The animator key of the trigger "Fire".
    static int Fire();

    // ---- the resettable step ----
    void reset() override;

    // ---- overrides of the attack loop ----
    void setForceFire(bool state) override;
    void playAttackSound(bool Attenuation, float AttenuationPercentage) override;
    void setTarget(GameObject* target) override;
    // Shoot at a point: no target object, the point kept (the zero vector counts as none).
    void setTarget(Vector3 point);
    void equipWeapon(const WeaponSpecs& specs) override;
    Coroutine delayedAttack() override;
    bool isAttacking() override;

    // ---- shooting steps ----
    virtual float getReloadTime();
    virtual void startReload(bool instantReload);
    virtual float getDamageModifier() { return dmgModifier; }
    virtual void createBullet();
    // Arms a projectile taken from the pool; none (logged, put back) when it cannot be armed.
    virtual BulletHandler* SpawnedEnemyHandlerBullet(float dmg, float bulletForce, GameObject* bullet, DamageType type,
                                                     int number, WeaponIds bulletWeaponId);
    // Aims a projectile of a shooter named "Player..." at its target object; the hero's gun aims
    // its own way.
    virtual void SetTargetForPlayerShoot(BulletHandler* bh, int nrOfBullet, int nrOfBullets);

    void setForwardTargetIfNull();
    // -1 without a target, else the distance to the centre of the target collider's bounds.
    float getDistanceToTarget();
    // -10 x forward turned by the spread angle of projectile i of n.
    Vector3 getRotatedVectorWithSpread(int nrOfBullet, int nrOfBullets, float randomSpread);
    // The same for the direction to a target position.
    Vector3 getRotatedVectorWithSpread(int nrOfBullet, int nrOfBullets, float randomSpread, Vector3 targetPosition);
    void OnEvacuationStartedAction() { _evacuationHasStarted = true; }

    bool isReloading() const { return _isReloading; }
    bool isMagEmpty() const;
    int ammo() const { return _ammo; }
    int bulletSpawnIndex() const { return _bulletSpawnIndex; }
    Vector3 attackTargetPosition() const { return _attackTargetPosition; }
    GameObject* weaponMuzzleFlash() const { return _weaponMuzzleFlash.get(); }
    GameObject* targetingIndicator() const { return _targetingIndicator.marker(); }
    float nextSoundSourceTimeStamp() const { return _nextSoundSourceTimeStamp; }
    game::AmmoHandler* getAmmoHandler() const { return _ammoHandler.get(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    Coroutine createSingleBullet(float distance, int i, float delay);
    Coroutine hideMuzzleFlash();
    Coroutine playClipInSound();
    void weaponReloaded();
    void setSpawnPositionToBullet(float distance, GameObject* projectile);
    void aim(BulletHandler* bh, int i);
    Vector3 spreadOffset(float degrees) const;
    void copyRowValues(const WeaponSpecs& specs);

    bool _isWeaponWithMuzzleFlash = false;
    Ref<GameObject> _weaponMuzzleFlash;
    std::string _weaponMuzzleFlashPath;
    float _weaponMuzzleFlashTime = 0.0f;
    bool _isReloading = false;
    int _ammo = 0;
    float _bulletForce = 0.0f;
    float _reloadStamp = -1.0f;
    Ref<WeaponsAttributes> _spreadOfFire;
    float _reloadTime = 0.0f;
    int _bulletSpawnIndex = 0;
    int _nrOfBullets = 1;
    CoroutineHandle _clipInRoutine;
    TargetingMarker _targetingIndicator;
    Ref<Collider> _targetCollider;
    Vector3 _attackTargetPosition;
    Ref<AISoundSource> _aiSoundSource;
    float _nextSoundSourceTimeStamp = 0.0f;
    bool _evacuationHasStarted = false;
    Ref<HealthHandler> _healthHandler;
    Ref<game::AmmoHandler> _ammoHandler;
    bool _evacuationSubscribed = false;
    // _attackTargetPosition is the straight-ahead point, not a point a caller asked for.
    bool _forwardTarget = false;
};

} // namespace hm::game

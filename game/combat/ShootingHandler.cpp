/*
 * Turns an attack into projectiles: delayedAttack checks the ammunition, createBullet starts one
 * coroutine per projectile, and createSingleBullet takes an object from the weapon's pool, places
 * it, initialises it and aims it. Ammunition is kept in one of two ways: in _ammo with the reload
 * timed by update, or by an AmmoHandler when isPlayerAmmoSystemAvailable is set. The target is
 * either an object or a point, and setting one clears the other. Weapon values come from the row
 * given by GetSpecs, which may be null, with a few copied into members on reset and on equipping.
 */
#include "game/combat/ShootingHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

int ShootingHandler::Fire() {
    static const int id = Animator::stringToHash("Fire");
    return id;
}

// ---- life cycle ----

void ShootingHandler::awake() {
    _collider = getComponent<Collider>();
    if (MissionController* missions = MissionController::Instance()) {
        missions->EvacuationStartedAction.add(this, &ShootingHandler::OnEvacuationStartedAction);
        _evacuationSubscribed = true;
    }
    // A shooter placed in a scene is never handed out by a pool, and without this its damage
    // factor would stay 0 until someone reset it.
    reset();
}

// Unsubscribes only if awake subscribed; the controller may be gone by now, so it is fetched again
// instead of being kept.
void ShootingHandler::onDestroy() {
    if (_evacuationSubscribed)
        if (MissionController* missions = MissionController::Instance())
            missions->EvacuationStartedAction.remove(this, &ShootingHandler::OnEvacuationStartedAction);
    _targetingIndicator.destroyMarker();
}

void ShootingHandler::start() {
    _aiSoundSource = getComponent<AISoundSource>();
    _healthHandler = getComponent<HealthHandler>();
    if (isPlayerAmmoSystemAvailable) _ammoHandler = getComponent<game::AmmoHandler>();
    AttackHandler::start();
    if (const WeaponSpecs* row = GetSpecs(); row && row->isMeleeAttack)
        Debug::logError("Assigned a melee attack for a ranged attack handler!");
    _targetingIndicator.create(targetingIndicatorPrefab.get());
    _bulletSpawnIndex = 0;
}

// For a weapon without a flash the path and time keep their former values; the flag tells whether
// they count.
void ShootingHandler::copyRowValues(const WeaponSpecs& specs) {
    _bulletForce = specs.bulletForce;
    _spreadOfFire = specs.spreadOfFire;
    _nrOfBullets = specs.nrOfBullets;
    _isWeaponWithMuzzleFlash = specs.isWeaponWithMuzzleFlash;
    if (_isWeaponWithMuzzleFlash) {
        _weaponMuzzleFlashPath = specs.muzzleFlashPath;
        _weaponMuzzleFlashTime = specs.muzzleFlashTime;
    }
}

// Without a weapon row the clip and the copied values stay as they were; the reload state is
// cleared either way.
void ShootingHandler::reset() {
    AttackHandler::reset();
    if (const WeaponSpecs* row = GetSpecs()) {
        _ammo = row->clipSize;
        copyRowValues(*row);
    }
    if (Image* fill = reloadIndicator.get()) fill->setFillAmount(1.0f);
    _reloadStamp = -1.0f;
    _isReloading = false;
}

void ShootingHandler::equipWeapon(const WeaponSpecs& specs) {
    AttackHandler::equipWeapon(specs);
    // A weapon that has no projectile pool yet gets one here, before its first shot asks for an
    // object. The row is fetched again by id because the size is written to it and the parameter
    // is const.
    if (WeaponConfig::hasInstance() && !WeaponConfig::PoolExists(specs)) {
        if (WeaponSpecs* row = WeaponConfig::getSpecs(specs.id)) {
            row->poolSize = row->initialPoolSize;
            WeaponConfig::AddNewElementsToPool(*row);
        }
    }
    _isReloading = false;
    if (!isPlayerAmmoSystemAvailable)
        if (GameObject* frame = reloadIndicatorBase.get()) frame->setActive(true);
    copyRowValues(specs);
    _ammo = specs.clipSize;
    if (_isWeaponWithMuzzleFlash) {
        // The former flash goes before the new template is loaded. If that load fails, the weapon
        // still fires, because each use of the flash checks the reference.
        if (GameObject* old = _weaponMuzzleFlash.get()) destroy(old);
        _weaponMuzzleFlash = nullptr;
        GameObject* tpl = _weaponMuzzleFlashPath.empty() ? nullptr : Resources::load<GameObject>(_weaponMuzzleFlashPath);
        Transform* muzzle = bulletSpawn.get();
        if (!tpl) {
            Debug::logError(gameObject()->name() + ": no muzzle-flash template at '" + _weaponMuzzleFlashPath + "'");
        } else if (GameObject* flash = instantiate(tpl, muzzle ? muzzle : transform())) {
            flash->transform()->setLocalPosition(Vector3::zero());
            flash->transform()->setLocalRotation(Quaternion::identity());
            flash->setActive(false);
            _weaponMuzzleFlash = flash;
        }
    }
    // Equipping can happen before start has filled _ammoHandler, hence the direct lookup as a
    // fallback.
    if (isPlayerAmmoSystemAvailable)
        if (game::AmmoHandler* ammo = _ammoHandler ? _ammoHandler.get() : getComponent<game::AmmoHandler>())
            ammo->Initialization(specs);
}

// ---- the frame step ----

void ShootingHandler::update() {
    AttackHandler::update();
    const float now = Time::time();
    const WeaponSpecs* row = GetSpecs();
    Image* fill = reloadIndicator.get();
    // The indicator has two meanings: time passed during a reload, rounds left otherwise. Half a
    // second into a 2 second reload shows 0.25, and 15 rounds of 30 show 0.5. A zero reload time
    // or clip size shows a full bar instead of dividing by zero.
    if (_isReloading) {
        if (fill) fill->setFillAmount(_reloadTime > 0.0f ? Mathf::clamp((now - _reloadStamp) / _reloadTime, 0.0f, 1.0f)
                                                         : 1.0f);
        if (_reloadTime < now - _reloadStamp) weaponReloaded();
    } else if (fill) {
        const int clip = row ? row->clipSize : 0;
        fill->setFillAmount(clip > 0 ? Mathf::clamp(static_cast<float>(_ammo) / static_cast<float>(clip), 0.0f, 1.0f)
                                     : 1.0f);
    }
    if (_targetingIndicator) {
        if (_evacuationHasStarted) {
            _targetingIndicator.hide();
        } else if (GameObject* target = _attackTarget.get()) {
            _targetingIndicator.show(target, _targetCollider.get());
        } else {
            _targetingIndicator.forgetInactiveTarget();
            _targetingIndicator.hide();
        }
    }
    // Tops up a shooter that has been quiet long enough with less than half a clip. The half is a
    // whole number: a clip of 30 reloads below 15, a clip of 5 below 2, and a clip of 1 never does
    // so here.
    if (!_isReloading && autoReloadAfterSeconds > 0.0f && _attackStamp > 0.0f &&
        now - _attackStamp > autoReloadAfterSeconds && row && _ammo < row->clipSize / 2)
        startReload(false);
}

// ---- targets ----

void ShootingHandler::setTarget(GameObject* target) {
    // Dropping the point matters because aim looks at the point before the object; a leftover one
    // would draw the shots away from the new target.
    _attackTargetPosition = Vector3::zero();
    _forwardTarget = false;
    AttackHandler::setTarget(target);
    _targetCollider = target ? target->getComponent<Collider>() : nullptr;
    if (!target) _targetingIndicator.hide();
}

// The object overload zeroes the point, so it has to run first. The zero vector stands for no
// point, so the world origin itself cannot be a target.
void ShootingHandler::setTarget(Vector3 point) {
    setTarget(static_cast<GameObject*>(nullptr));
    _attackTargetPosition = point;
}

// _forwardTarget marks a point made up here, which a later call replaces, while a point given
// through setTarget is kept.
void ShootingHandler::setForwardTargetIfNull() {
    // A point the shooter was told to shoot at is a target too: only a shooter with neither fires
    // straight ahead.
    // straight ahead (from where it faces now, not where it faced at its last shot).
    if (_attackTarget || (_attackTargetPosition != Vector3::zero() && !_forwardTarget)) return;
    // From the origin, facing along z with a range of 20, this gives (0, 0, 20).
    const Vector3 ahead = transform()->position() + transform()->forward() * getRange();
    setTarget(static_cast<GameObject*>(nullptr));
    _attackTargetPosition = ahead;
    // Must follow setTarget, which clears the flag.
    _forwardTarget = true;
}

// Measures to the centre of the collider if there is one, else to the target's position. -1 means
// no target, and setSpawnPositionToBullet tests for exactly that value.
float ShootingHandler::getDistanceToTarget() {
    GameObject* target = _attackTarget.get();
    if (!target) return -1.0f;
    const Collider* c = _targetCollider.get();
    const Vector3 centre = c ? c->bounds().center : target->transform()->position();
    return Vector3::distance(transform()->position(), centre);
}

// ---- force fire, reloads, sound ----

void ShootingHandler::setForceFire(bool state) {
    // The fire button repeats force fire every frame it is held: a burst already under way goes
    // on, so a held button spends one segment per burst, not one per frame.
    if (state && _forceFire && !_fireBurstHasEnded && GetFireBurstInProgress()) return;
    AttackHandler::setForceFire(state);
    // Nothing is spent or animated when the button is released, the burst is over, attacks are
    // blocked or the clip is being changed.
    if (!state || _fireBurstHasEnded || preventAttacks || _isReloading) return;
    if (Animator* animator = _animator.get()) animator->setTrigger(Fire());
    // This ammunition is paid for by the burst; createSingleBullet leaves the count alone when the
    // ammo system is in use.
    if (isPlayerAmmoSystemAvailable)
        if (game::AmmoHandler* ammo = _ammoHandler.get()) ammo->BurnOneSegment();
}

bool ShootingHandler::isMagEmpty() const {
    const game::AmmoHandler* ammo = _ammoHandler.get();
    return isPlayerAmmoSystemAvailable && ammo && ammo->IsMagEmpty();
}

float ShootingHandler::getReloadTime() {
    const WeaponSpecs* row = GetSpecs();
    return row ? row->reloadTime : 0.0f;
}

// Rounds still in the clip are dropped at once, and weaponReloaded later fills it to full size.
void ShootingHandler::startReload(bool instantReload) {
    _ammo = 0;
    _isReloading = true;
    _reloadTime = getReloadTime();
    // An instant reload is dated back by its whole duration, so the next update at a later time
    // finishes it.
    _reloadStamp = instantReload ? Time::time() - _reloadTime : Time::time();
    if (!isPlayerAmmoSystemAvailable) {
        if (GameObject* frame = reloadIndicatorBase.get()) frame->setActive(true);
        if (Animator* animator = _animator.get()) animator->setBool("isReloading", true);
    }
    if (clipInSoundAudioSource) _clipInRoutine = startCoroutine(playClipInSound());
}

Coroutine ShootingHandler::playClipInSound() {
    // Has no end of its own: weaponReloaded stops it through the stored handle, or it quits when
    // the health handler is missing or reports death. The row is read again each round, so the
    // sound and the pause follow the current weapon.
    while (true) {
        HealthHandler* health = _healthHandler.get();
        if (!health || health->isDead()) co_return;
        const WeaponSpecs* row = GetSpecs();
        AudioSource* source = clipInSoundAudioSource.get();
        if (row && source && row->ingameClipInSound) source->playOneShot(row->ingameClipInSound.get());
        // A zero wait still yields a frame, so the loop cannot spin within one.
        co_await waitForSeconds(row ? row->perSegmentReloadTime : 0.4f);
    }
}

void ShootingHandler::weaponReloaded() {
    _isReloading = false;
    const WeaponSpecs* row = GetSpecs();
    _ammo = row ? row->clipSize : 0;
    // Dated back by one firing interval, so that measured from this stamp the next shot is already
    // due: at time 10 with a fire rate of 0.5 it becomes 9.5.
    _attackStamp = Time::time() - (row ? row->firerate : 0.0f);
    if (!isPlayerAmmoSystemAvailable) {
        if (GameObject* frame = reloadIndicatorBase.get()) frame->setActive(true);
        if (Animator* animator = _animator.get()) animator->setBool("isReloading", false);
    }
    if (_clipInRoutine) stopCoroutine(_clipInRoutine);
    _clipInRoutine = CoroutineHandle();
    AudioSource* ready = reloadSoundAudioSource.get();
    HealthHandler* health = _healthHandler.get();
    if (ready && health && !health->isDead() && row && row->ingameSwitchToSound)
        ready->playOneShot(row->ingameSwitchToSound.get());
}

// A reload under either ammunition system counts as not attacking, whatever the base class would
// answer.
bool ShootingHandler::isAttacking() {
    if (_isReloading) return false;
    if (isPlayerAmmoSystemAvailable)
        if (const game::AmmoHandler* ammo = _ammoHandler.get(); ammo && ammo->IsReloading()) return false;
    return AttackHandler::isAttacking();
}

// Both arguments are ignored; the volume is worked out here from the distance to the hero.
void ShootingHandler::playAttackSound(bool /*Attenuation*/, float /*AttenuationPercentage*/) {
    if (_isReloading) return;
    if (EnableAudioAttenuationOnPlayerDistance) {
        const float a = AttenuationVolumeRangeMax;
        const float b = AttenuationVolumeRangeMin;
        float d2 = 0.0f;
        if (LevelController* level = LevelController::Instance())
            if (GameObject* hero = level->player.get())
                d2 = (transform()->position() - hero->transform()->position()).sqrMagnitude();
        const float a2 = a * a;
        // Works on squared distances to avoid a root. With a maximum of 20, a minimum of 5 and the
        // hero 10 units away, it is (400 - 100) / 400 = 0.75; far off it stays at 25 / 400.
        // Without a hero the distance counts as 0 and the volume is full.
        const float volume = a2 > 0.0f ? Mathf::clamp(a2 - d2, b * b, a2) / a2 : 1.0f;
        AttackHandler::playAttackSound(true, volume);
    } else {
        AttackHandler::playAttackSound(false, 1.0f);
    }
}

// ---- shots ----

Coroutine ShootingHandler::delayedAttack() {
    // Ammunition is checked after this wait, so the shot depends on the state at the moment of
    // firing, not when the attack began.
    co_await waitForSeconds(_contactDelay);
    if (isPlayerAmmoSystemAvailable) {
        if (isMagEmpty()) co_return;
    } else if (const WeaponSpecs* row = GetSpecs(); _ammo <= 0 && row && row->clipSize > 0) {
        // An empty clip turns the shot into a reload; one already running is not restarted.
        // Weapons with a clip size of 0 never come here.
        if (!_isReloading) startReload(false);
        co_return;
    }
    setForwardTargetIfNull();
    createBullet();
    if (!_isAttackStarted) attackStarted();
}

void ShootingHandler::createBullet() {
    const WeaponSpecs* row = GetSpecs();
    if (!row) return;
    const float now = Time::time();
    if (AISoundSource* noise = _aiSoundSource.get(); noise && row->soundSourceDistance > 0.0f &&
                                                    now >= _nextSoundSourceTimeStamp) {
        // Limits the noise to one per second, however fast the weapon fires.
        _nextSoundSourceTimeStamp = now + 1.0f;
        noise->GenerateAISoundSource(transform()->position(), row->soundSourceDistance);
    }
    // Measured once for the volley, so its projectiles agree on the near or far muzzle even when
    // they leave at different times.
    const float distance = getDistanceToTarget();
    for (int i = 0; i < _nrOfBullets; ++i) {
        // Spreads the volley over up to half a firing interval: a fire rate of 0.4 gives delays
        // between 0 and 0.2 seconds.
        const float delay = row->fireWithDelay ? Random::range(0.0f, row->firerate * 0.5f) : 0.0f;
        startCoroutine(createSingleBullet(distance, i, delay));
    }
}

Coroutine ShootingHandler::createSingleBullet(float distance, int i, float delay) {
    co_await waitForSeconds(delay);
    // A burst that ended during the delay takes its waiting projectiles with it.
    if (_fireBurstHasEnded) co_return;
    // The target may have vanished during the delay, so the fallback is applied again.
    setForwardTargetIfNull();
    if (!bulletSpawns.empty()) {
        // Muzzles are used in turn, 0, 1, 2, 0 with three of them. The check comes first because
        // the public list may have become shorter since the last shot.
        if (_bulletSpawnIndex < 0 || _bulletSpawnIndex >= static_cast<int>(bulletSpawns.size())) _bulletSpawnIndex = 0;
        bulletSpawn = bulletSpawns[static_cast<std::size_t>(_bulletSpawnIndex)];
        if (_isWeaponWithMuzzleFlash)
            if (GameObject* flash = _weaponMuzzleFlash.get(); flash && bulletSpawn)
                flash->transform()->setPosition(bulletSpawn->position());
        _bulletSpawnIndex = (_bulletSpawnIndex + 1) % static_cast<int>(bulletSpawns.size());
    }
    const WeaponSpecs* row = GetSpecs();
    if (!row || !WeaponConfig::hasInstance()) co_return;
    const WeaponSpecs& specs = *row;
    GameObject* projectile = WeaponConfig::getFromPool(specs.id);
    if (!projectile) co_return;
    // Placed while still inactive, so it does not wake where its last flight ended.
    setSpawnPositionToBullet(distance, projectile);
    projectile->setActive(true);
    BulletHandler* bh = SpawnedEnemyHandlerBullet(getDamage() * getDamageModifier(), _bulletForce, projectile,
                                                  specs.damageType, i, specs.id);
    if (!bh) co_return;
    bh->fireRate = specs.firerate;
    // The range limit is set only on friendly projectiles with a linear mover.
    if (bh->type == HealthType::TYPE_FRIENDLY && dynamic_cast<LinearMovementHandler*>(bh->movementHandler()))
        bh->MaxRange(specs.range);
    bh->isDamageFromGear = isDamageFromGear;
    aim(bh, i);
    // A clip of 0 means no magazine at all: nothing to count down (the count would only run
    // negative).
    if (!isPlayerAmmoSystemAvailable && specs.clipSize > 0) --_ammo;
    attackCallback.invoke();
    if (_isWeaponWithMuzzleFlash && _weaponMuzzleFlash && _weaponMuzzleFlashTime > 0.0f) {
        _weaponMuzzleFlash->setActive(true);
        startCoroutine(hideMuzzleFlash());
    }
}

Coroutine ShootingHandler::hideMuzzleFlash() {
    co_await waitForSeconds(_weaponMuzzleFlashTime);
    if (GameObject* flash = _weaponMuzzleFlash.get()) flash->setActive(false);
}

BulletHandler* ShootingHandler::SpawnedEnemyHandlerBullet(float dmg, float bulletForce, GameObject* bullet,
                                                          DamageType type, int number, WeaponIds bulletWeaponId) {
    BulletHandler* bh = bullet ? bullet->getComponent<BulletHandler>() : nullptr;
    if (!bh) {
        Debug::logError(std::string(bullet ? bullet->name() : "none") + ": a weapon's projectile has no BulletHandler");
        // Switched off again, as it was already activated and nothing would steer it.
        if (bullet) bullet->setActive(false);
        return nullptr;
    }
    const WeaponSpecs* row = GetSpecs();
    // The weapon's own id goes with every hit, so a kill is credited to the gun that made it.
    if (!bh->init(row ? row->projectileSpeed : 0.0f, bulletForce, dmg, type, gameObject(), number, bulletWeaponId, false))
        return nullptr;
    return bh;
}

void ShootingHandler::SetTargetForPlayerShoot(BulletHandler* bh, int /*nrOfBullet*/, int /*nrOfBullets*/) {
    if (bh) bh->setTarget(_attackTarget.get());
}

void ShootingHandler::setSpawnPositionToBullet(float distance, GameObject* projectile) {
    const WeaponSpecs* row = GetSpecs();
    Transform* t = projectile->transform();
    Transform* muzzle = bulletSpawn.get();
    if (row && row->id == WeaponIds::FLAMETHROWER && muzzle) {
        // Flames start one unit behind the muzzle.
        t->setPosition(muzzle->position() - transform()->forward());
    } else {
        Transform* shortMuzzle = bulletSpawnShort.get();
        // The near muzzle serves close targets. The -1 for no target has to be excluded, or it
        // would pass as very close.
        if (shortMuzzle && distance < kShortMuzzleDistance && distance != -1.0f) muzzle = shortMuzzle;
        t->setPosition(muzzle ? muzzle->position() : transform()->position() + transform()->forward());
    }
    t->setLocalRotation(Quaternion::identity());
}

// Turns the facing direction about the vertical axis and stretches it to kSpreadArm. Zero degrees
// gives a point straight ahead, not a zero offset.
Vector3 ShootingHandler::spreadOffset(float degrees) const {
    return (Quaternion::euler(0.0f, degrees, 0.0f) * transform()->forward()) * kSpreadArm;
}

namespace {

// The spread angle of projectile i of n for spread step v and random factor r.
float spreadAngle(int i, int n, float v, float r) {
    // Centres the fan on straight ahead: three projectiles with a step of 10 and a factor of 1 get
    // -10, 0 and 10 degrees. The factor scales only the first term, so 1.25 gives -10, 2.5 and 15.
    return static_cast<float>(i) * r * v - v * static_cast<float>(n - 1) / 2.0f;
}

} // namespace

Vector3 ShootingHandler::getRotatedVectorWithSpread(int nrOfBullet, int nrOfBullets, float randomSpread) {
    // The spread is looked up by how long the attack has lasted, so it can change during sustained
    // fire; without a curve it is 0.
    const float v = _spreadOfFire ? _spreadOfFire->GetValue(currentAttackDuration) : 0.0f;
    return -spreadOffset(spreadAngle(nrOfBullet, nrOfBullets, v, randomSpread));
}

Vector3 ShootingHandler::getRotatedVectorWithSpread(int nrOfBullet, int nrOfBullets, float randomSpread,
                                                    Vector3 targetPosition) {
    const float v = _spreadOfFire ? _spreadOfFire->GetValue(currentAttackDuration) : 0.0f;
    const float theta = spreadAngle(nrOfBullet, nrOfBullets, v, randomSpread);
    // Turns the real line from shooter to target, so the result keeps the target's distance,
    // unlike the fixed arm of the other overload.
    return Quaternion::euler(0.0f, theta, 0.0f) * (targetPosition - transform()->position());
}

void ShootingHandler::aim(BulletHandler* bh, int i) {
    const WeaponSpecs* row = GetSpecs();
    Collider* targetCollider = _targetCollider.get();
    if (shootForward && targetCollider) {
        Transform* node = rotatedTransform ? rotatedTransform.get() : transform();
        const Vector3 centre = targetCollider->bounds().center;
        // Shoots where the node faces, but as far as the target and at its height: from the origin
        // facing along z, a centre at (3, 0, 4) gives (0, 0, 5).
        Vector3 point = node->position() + node->forward() * Vector3::distance(node->position(), centre);
        point.y = centre.y;
        bh->setTarget(point);
        return;
    }
    const Vector3 p = _attackTargetPosition;
    if (p != Vector3::zero()) {
        Vector3 d = Vector3::zero();
        if (row && row->dispersion > 0.0f) d = spreadOffset(Random::range(-row->dispersion, row->dispersion));
        const float v = _spreadOfFire ? _spreadOfFire->GetValue(currentAttackDuration) : 0.0f;
        const int n = _nrOfBullets;
        const WeaponIds id = row ? row->id : WeaponIds::NOT_SET;
        Vector3 aimPoint = p + d;
        if (n >= 2) {
            // Rolled anew for each shotgun pellet, which makes the gaps in the fan uneven; other
            // weapons keep even steps.
            const float r = id == WeaponIds::SHOTGUN ? Random::range(0.75f, 1.25f) : 1.0f;
            aimPoint = p + spreadOffset(spreadAngle(i, n, v, r)) + d;
        } else if (id == WeaponIds::MACHINE_GUN) {
            aimPoint = p + spreadOffset(v * Random::range(-1.0f, 1.0f)) + d;
        }
        // Keeps the height of the given point, so spread and dispersion shift the shot only across
        // the ground plane.
        bh->setTarget(Vector3(aimPoint.x, p.y, aimPoint.z));
        return;
    }
    // The hero's own aim: shooters named "Player..." (the ghosts) and the object tagged as the
    // hero, whatever the scene named it.
    if (gameObject()->name().find("Player") != std::string::npos || gameObject()->tag() == "Player") {
        SetTargetForPlayerShoot(bh, i, _nrOfBullets);
        return;
    }
    bh->setTarget(_attackTarget.get());
}

} // namespace hm::game

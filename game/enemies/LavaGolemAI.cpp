/*
 * Adds a ranged throw and a melee ground effect to the inherited brain. Each update first decides
 * on a throw, then skips the inherited update while the throw's time window lasts; otherwise the
 * inherited update runs and the attack handler is watched for a new blow. The ball and the patch
 * appear later, from coroutines that check their objects again after the wait.
 */
#include "game/enemies/LavaGolemAI.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"
#include "game/core/WeaponConfig.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void LavaGolemAI::start() {
    AIHandler::start();
    if (WeaponConfig::hasInstance())
        if (WeaponSpecs* row = WeaponConfig::getSpecs(lavaAttackWeaponId)) {
            // The throw reads its speed, force and damage from this copy. If no row is found it
            // stays empty, and a throw then plays its animation but releases no ball.
            _weaponSpecs = *row;
            row->poolSize = row->initialPoolSize;
            WeaponConfig::AddNewElementsToPool(*row);
        }
    if (GameObject* fx = meleeAttackFx.get()) {
        // Measured while the effect still stands at its place beside the golem; spawnMeleeAttackFx
        // later puts it this far ahead.
        _meleeAttackFxDistance = Vector3::distance(fx->transform()->position(), transform()->position());
        // The patch stays where it was left instead of walking with the golem.
        fx->transform()->setParent(transform()->parent(), true);
    }
}

void LavaGolemAI::reset() {
    AIHandler::reset();
    _lavaAttackCheckTimestamp = 0.0f;
    _lavaAttackTimestamp = 0.0f;
    if (GameObject* fx = meleeAttackFx.get()) fx->setActive(false);
}

void LavaGolemAI::update() {
    const float now = Time::time();
    AttackHandler* attack = _attackHandler.get();
    if (!_lockInternalState && now >= _lavaAttackCheckTimestamp) {
        _lavaAttackCheckTimestamp = now + kThrowCheckInterval;
        GameObject* target = attack ? attack->getTarget() : nullptr;
        // A target can only have come from the handler, so attack is not null past this test.
        if (target && now >= _lavaAttackTimestamp + lavaAttackDelay && !attack->isAttacking()) {
            const float d2 = (target->transform()->position() - transform()->position()).sqrMagnitude();
            // Compared as squares: the default range of 4.5 to 12 becomes 20.25 to 144, so a
            // target 5 away (25) is thrown at and one 4 away (16) is not.
            if (d2 >= lavaAttackMinDistance * lavaAttackMinDistance && d2 <= lavaAttackMaxDistance * lavaAttackMaxDistance) {
                _lavaAttackTimestamp = now;
                ++_throws;
                if (MovementHandler* mover = _movementHandler.get()) {
                    mover->setEnabled(false);
                    mover->clearTarget();
                }
                // The throw keeps its own reference, because the handler's target is cleared below
                // and the coroutine needs it after its wait.
                Ref<GameObject> aim(target);
                attack->setEnabled(false);
                attack->stopAllCoroutines();
                attack->setTarget(nullptr);
                playClip(lavaAttackAnimation);
                startCoroutine(spawnBullet(aim));
                const Vector3 p = aim->transform()->position();
                // The golem's own height is used, so it turns without tilting up or down.
                transform()->lookAt({p.x, transform()->position().y, p.z});
            }
        }
    }
    // With the default 1 second, a throw at time 10 holds back the rest of the update until 11. A
    // stamp of 0 means no throw yet and must not hold a golem in the first second of play.
    if (now < _lavaAttackTimestamp + lavaAttackAimationDuration && _lavaAttackTimestamp > 0.0f) return;

    // The inherited update can end this object's life, so self is tested before any member is
    // touched again.
    Ref<LavaGolemAI> self(this);
    AIHandler::update();
    if (!self || !gameObject()->activeInHierarchy()) return;
    attack = _attackHandler.get();
    if (!attack) return;
    // The flag allows one patch per blow: it stays set while the handler reports the attack and
    // drops on the first update that finds it over.
    if (_meleeAttackFxSpawned) {
        if (!attack->isAttacking()) _meleeAttackFxSpawned = false;
        else return;
    }
    if (attack->isAttacking()) {
        _meleeAttackFxSpawned = true;
        startCoroutine(spawnMeleeAttackFx());
    }
}

Coroutine LavaGolemAI::spawnBullet(Ref<GameObject> target) {
    co_await waitForSeconds(kThrowReleaseDelay);
    if (!_weaponSpecs || !target) co_return;
    GameObject* ball = WeaponConfig::getFromPool(lavaAttackWeaponId);
    if (!ball) co_return;
    const Transform* from = lavaAttackSpawn.get();
    ball->transform()->setPosition(from ? from->position() : getCenter());
    ball->setActive(true);
    auto* bullet = ball->getComponent<BulletHandler>();
    if (!bullet) co_return;
    const AttackHandler* attack = _attackHandler.get();
    const float modifier = attack ? attack->dmgModifier : 1.0f;
    bullet->init(_weaponSpecs->projectileSpeed, _weaponSpecs->bulletForce, _weaponSpecs->damage * modifier,
                 _weaponSpecs->damageType, gameObject(), 0, WeaponIds::NOT_SET, false);
    bullet->fireRate = lavaAttackDelay;
    // The position is read at release, so a target that moved during the wind-up is aimed at where
    // it is now.
    const Vector3 p = target->transform()->position();
    const auto* collider = target->getComponent<Collider>();
    bullet->setTarget(Vector3(p.x, collider ? collider->bounds().center.y : p.y, p.z));
    if (RangeAttackSoundId != SoundIds::SOUND_NONE && Random::value() <= RangeAttackSoundProbability) {
        if (RangeAttackSoundDelay > 0.0f) startCoroutine(playThrowSound(RangeAttackSoundDelay));
        else if (AudioManager* audio = AudioManager::Instance()) audio->playSound(RangeAttackSoundId);
    }
}

Coroutine LavaGolemAI::playThrowSound(float delay) {
    co_await waitForSeconds(delay);
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(RangeAttackSoundId);
}

Coroutine LavaGolemAI::spawnMeleeAttackFx() {
    co_await waitForSeconds(meleeAttackFxDelay);
    GameObject* fx = meleeAttackFx.get();
    if (!fx) co_return;
    fx->transform()->setPosition(transform()->position() + transform()->forward() * _meleeAttackFxDistance);
    // Switching off and on restarts the effect even when the patch of the previous blow is still
    // active.
    fx->setActive(false);
    fx->setActive(true);
}

} // namespace hm::game

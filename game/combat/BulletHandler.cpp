/*
 * Drives a pooled projectile from arming to removal. A shooter places the object, calls init and
 * then setTarget; update then watches life time or range and fades the parts near the end, while
 * the physics callbacks lead into collidedWith, which decides on damage, reaction, penetration and
 * sound. Removal goes through destroyBullet, which deactivates the object instead of deleting it,
 * so reset and onDisable have to undo what one life changed. All projectiles share the time stamp
 * of the last living contact, which weakens the push of hits that follow closely.
 */
#include "game/combat/BulletHandler.h"

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/app/Debug.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/IBulletOfGroup.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

// Starts far in the past so that the first hit of a run keeps its full force: at time 0 the gap is
// 1000 seconds, well beyond the 0.5 of timeWithoutForce.
float BulletHandler::bulletForceTimeStamp = -1000.0f;
int BulletHandler::LastBulletSpawnSoundId = -1;

namespace {

// The property ids are looked up on first use and then kept in a function-local static, so a fade
// does not search by name on each frame.
int alphaId() {
    static const int id = Shader::propertyToID("_Alpha");
    return id;
}
int colorId() {
    static const int id = Shader::propertyToID("_Color");
    return id;
}
int tintColorId() {
    static const int id = Shader::propertyToID("_TintColor");
    return id;
}

// Prepares the generic pool of an effect the projectile places, once per projectile object.
void preparePool(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return;
    PoolSpecs* row = PoolConfig::getSpecs(id);
    if (!row) return;
    row->poolSize = row->initialPoolSize;
    PoolConfig::AddNewElementsToPool(*row);
}

// Returns null for an unassigned id or when there is no pool configuration, so callers must check
// the result. They also place and activate the object themselves.
GameObject* takeEffect(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return nullptr;
    return PoolConfig::getFromPool(id);
}

// The material a fade changes: a particle system's renderer gets a copy of its own first, so the
// fade of one projectile does not dim all its siblings.
Material* particleMaterial(GameObject* target) {
    auto* renderer = target->getComponent<ParticleSystemRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return nullptr;
    // The copy is made only while something else also holds the material; a material with a single
    // holder is changed in place.
    if (renderer->sharedMaterial().use_count() > 1)
        renderer->setSharedMaterial(std::make_shared<Material>(*renderer->sharedMaterial()));
    return renderer->sharedMaterial().get();
}

} // namespace

void BulletHandler::resetSharedState() {
    bulletForceTimeStamp = -1000.0f;
    LastBulletSpawnSoundId = -1;
}

// ---- life cycle ----

void BulletHandler::awake() {
    if (ParticleSystem* prefab = hitFxPrefab.get()) {
        // A free object, so the effect stays where the hit was after the projectile is put away.
        if (GameObject* copy = instantiate(prefab->gameObject())) {
            copy->transform()->setParent(nullptr, true);
            copy->setActive(false);
            _hitFx = copy->getComponent<ParticleSystem>();
        }
    }
    _startScale = transform()->localScale();
    _startScaleKnown = true;
    // MaxRange overwrites maxRange for a single shot, so the authored value is kept aside for
    // reset to put back.
    _authoredMaxRange = maxRange;
}

void BulletHandler::start() {
    preparePool(effectAfterBulletOnGround);
    preparePool(effectAfterDestroyingBullet);
    // placeGroundMark tests this flag, so no ground mark appears for a contact that comes before
    // start has run.
    isPoolCreated = true;
}

void BulletHandler::onEnable() {
    _timestamp = Time::time();
    // Listeners last for one life only. Code that wants the removal notice must subscribe after
    // the projectile is activated, or its entry is dropped here.
    OnDestroyAction.clear();
}

void BulletHandler::onDisable() {
    // However the projectile was put away (a reaction may deactivate it), its next life starts
    // with its own appearance.
    restoreAppearance();
}

void BulletHandler::onDestroy() {
    // The hit effect is a free object of this projectile alone.
    if (ParticleSystem* fx = _hitFx.get()) destroy(fx->gameObject());
}

void BulletHandler::reset() {
    // The first hand-out comes before the object ever woke: its scale is still the template's.
    if (_startScaleKnown) transform()->setLocalScale(_startScale);
    // What a contact or a fade changed belongs to one life only.
    restoreAppearance();
    // Must follow restoreAppearance, which reads these values. The empty list also tells fadeStep
    // to record afresh in the next life.
    OriginalAlphaValues.clear();
    BulletForce = 0.0f;
    lastFire = 0.0f;
    maxRange = _authoredMaxRange;
    _armed = false;
}

// ---- arming ----

bool BulletHandler::init(float speed, float bulletForce, float dmg, DamageType dmgType, GameObject* owner,
                         int bulletNr, WeaponIds bulletWeaponId, bool DoNotPlaySpawnSound) {
    // Life time counts from arming, so time spent enabled but not yet fired does not shorten the
    // flight.
    _timestamp = Time::time();
    _movementHandler = getComponent<MovementHandler>();
    MovementHandler* mover = _movementHandler.get();
    if (!mover) {
        Debug::logError(gameObject()->name() + ": a projectile without a mover cannot be fired; put back");
        _armed = false;
        gameObject()->setActive(false);
        return false;
    }
    mover->speed = speed;
    damage = dmg;
    BulletForce = bulletForce;
    _damageType = dmgType;
    _owner = owner;
    _hitReaction = getComponent<BulletHitReaction>();
    // The elite's factor multiplies the current scale, so reset must run between shots. With a
    // factor of 1.5, a scale of 1 becomes 1.5; a second init without reset would give 2.25.
    if (owner)
        if (const auto* elite = owner->getComponent<EliteEnemyHandler>())
            transform()->setLocalScale(transform()->localScale() * elite->ScaleModifier);
    // Range is measured from here, so the shooter has to move the projectile to the muzzle before
    // calling init.
    StartPosition = transform()->position();
    // The flight from the muzzle on is swept, so a target right in front of it is not skipped.
    if (auto* body = getComponent<Rigidbody>()) body->markSweepStart(StartPosition);
    if (auto* group = componentCast<IBulletOfGroup>(mover)) group->SetNumber(bulletNr);
    weaponId = bulletWeaponId;
    if (!DoNotPlaySpawnSound && BulletSpawnAudioSourceAndClipsToPlay.usable())
        AudioSourceAndClips::PlaySound(BulletSpawnAudioSourceAndClipsToPlay, nextBulletSpawnSoundId,
                                       LastBulletSpawnSoundId);
    // Set last, once the mover and all shot values are in place; both setTarget overloads ignore
    // calls until then.
    _armed = true;
    return true;
}

void BulletHandler::setTarget(Vector3 point) {
    MovementHandler* mover = _movementHandler.get();
    if (!_armed || !mover) return;
    mover->setTarget(point);
    // A point within 0.0001 units of the projectile gives no usable direction, so the present
    // rotation is kept.
    if ((point - transform()->position()).sqrMagnitude() > 1e-8f) transform()->lookAt(point);
    placeOnTargetEffect(point);
}

void BulletHandler::setTarget(GameObject* target) {
    MovementHandler* mover = _movementHandler.get();
    if (!_armed || !mover) return;
    mover->setTarget(target);
    if (!target) return;
    // Leads a moving target. The mover already has the target at this point, because
    // getTimeToTarget is asked next. For a target at x = 10 with direction (1, 0, 0), speed 4 and
    // 0.5 seconds to go, a precision of 1 aims at x = 12 and a precision of 0.5 at x = 11. The
    // result goes to the point overload, which also turns the projectile and places the marker.
    if (increasePrecision > 0.0f) {
        Vector3 p = target->transform()->position();
        const float t = mover->getTimeToTarget();
        if (auto* targetMover = target->getComponent<MovementHandler>())
            p += targetMover->getDirectionVector() * targetMover->speed * (t * increasePrecision);
        setTarget(p);
    }
    placeOnTargetEffect(target->transform()->position());
}

void BulletHandler::placeOnTargetEffect(Vector3 point) {
    // This pool is prepared at the first aiming and not in start, since a projectile can be armed
    // and aimed before its start has run.
    if (!isOnSetTargetPoolCreated) {
        preparePool(effectOnSetTarget);
        isOnSetTargetPoolCreated = true;
    }
    GameObject* marker = takeEffect(effectOnSetTarget);
    if (!marker) return;
    if (OverrideEffectOnSetYPosition) point.y = OverrideEffectOnSetYPositionValue;
    marker->transform()->setPosition(point);
    marker->setActive(true);
}

// ---- flight ----

void BulletHandler::update() {
    const Vector3 here = transform()->position();
    // The straight line from the start point, not the length of the path flown: a projectile that
    // curves back gets a smaller value again.
    const float travelled = Vector3::distance(StartPosition, here);
    // Exactly one limit applies. Without a positive range, or with DontDestroyOnMaxRange, only
    // maxLife ends the flight; otherwise only the distance does, and maxLife is not looked at.
    if (maxRange <= 0.0f || DontDestroyOnMaxRange) {
        if (Time::time() - _timestamp > maxLife) {
            destroyBullet(showHitFxOnDestroy);
            return;
        }
    } else if (travelled >= maxRange) {
        if (EndOfRangeExplosionEffectEnabled) {
            if (GameObject* blast = takeEffect(EndOfRangeExplosionEffect)) {
                blast->transform()->setPosition(here + Vector3(0, 0.2f, 0));
                blast->setActive(true);
            }
            if (EndOfRangeExplosionSound != SoundIds::SOUND_NONE)
                if (AudioManager* audio = AudioManager::Instance())
                    audio->playSoundAtPosition(EndOfRangeExplosionSound, here, HealthHandler::kSoundMaxVolumeDistance,
                                               HealthHandler::kSoundMinVolumeDistance);
        }
        destroyBullet(showHitFxOnDestroy);
        return;
    } else if (gameObject()->activeInHierarchy() && FadeOutOnRangeEnd && travelled >= FadeOutStartPoint * maxRange) {
        // With a range of 20 and a FadeOutStartPoint of 0.8, fading runs from 16 units until
        // removal at 20.
        fadeStep();
    }
    if (MovementHandler* mover = _movementHandler.get(); mover && mover->hasReachedTarget()) mover->clearTarget();
}

void BulletHandler::fadeStep() {
    // The sizes differ only before the first fade step of a life, since reset empties the list.
    // That step stores the untouched values; later ones must not, or the dimmed values would be
    // taken for the originals. Slot i belongs to component i, so ComponentsToFadeOut must keep its
    // order during a flight.
    const bool recording = OriginalAlphaValues.size() != ComponentsToFadeOut.size();
    if (recording) OriginalAlphaValues.assign(ComponentsToFadeOut.size(), OriginalAlphaValue{});
    // FadeOutSpeed is alpha lost per second: a speed of 2 over a frame of 0.05 seconds takes away
    // 0.1.
    const float drop = FadeOutSpeed * Time::deltaTime();
    for (std::size_t i = 0; i < ComponentsToFadeOut.size(); ++i) {
        GameObject* target = ComponentsToFadeOut[i].FadeOutTarget.get();
        if (!target) continue;
        OriginalAlphaValue& slot = OriginalAlphaValues[i];
        Material* tintMaterial = nullptr;
        switch (ComponentsToFadeOut[i].Type) {
        case EFadeOutObjectType::MESH_RENDERER: {
            auto* renderer = target->getComponent<MeshRenderer>();
            std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
            if (!material) break;
            // The first property found wins: a separate alpha value, then the main colour, and
            // failing both the tint colour handled after the switch.
            if (material->hasProperty(alphaId())) {
                const float a = material->getFloat(alphaId());
                if (recording) {
                    slot.Parameter = "_Color";
                    slot.AlphaValue = a;
                    slot.recorded = true;
                }
                material->setFloat(alphaId(), a - drop);
            } else if (material->hasProperty(colorId())) {
                Color c = material->getColor(colorId());
                if (recording) {
                    slot.Parameter = "_Color";
                    slot.Value = c;
                    slot.recorded = true;
                }
                c.a -= drop;
                material->setColor(colorId(), c);
            } else {
                tintMaterial = material.get();
            }
            break;
        }
        case EFadeOutObjectType::PARTICLE_SYSTEM: tintMaterial = particleMaterial(target); break;
        case EFadeOutObjectType::SKINNED_MESH_RENDERER: break;
        }
        if (tintMaterial && tintMaterial->hasProperty(tintColorId())) {
            Color c = tintMaterial->getColor(tintColorId());
            if (recording) {
                slot.Parameter = "_TintColor";
                slot.Value = c;
                slot.recorded = true;
            }
            c.a -= drop;
            tintMaterial->setColor(tintColorId(), c);
        }
    }
}

// Writes the stored values back as they are, so repeated calls do no harm. That matters because
// one removal reaches this twice, from destroyBullet and again from onDisable. Parts that had no
// fading property were never recorded and are skipped.
void BulletHandler::restoreAppearance() {
    if (OriginalAlphaValues.empty() || OriginalAlphaValues.size() != ComponentsToFadeOut.size()) return;
    for (std::size_t i = 0; i < ComponentsToFadeOut.size(); ++i) {
        GameObject* target = ComponentsToFadeOut[i].FadeOutTarget.get();
        const OriginalAlphaValue& slot = OriginalAlphaValues[i];
        if (!target || !slot.recorded) continue;
        switch (ComponentsToFadeOut[i].Type) {
        case EFadeOutObjectType::MESH_RENDERER: {
            auto* renderer = target->getComponent<MeshRenderer>();
            std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
            if (!material) break;
            // The same test as in fadeStep, so the value goes back to the property it came from;
            // the alpha case keeps its number in AlphaValue.
            if (material->hasProperty(alphaId())) material->setFloat(alphaId(), slot.AlphaValue);
            else material->setColor(slot.Parameter, slot.Value);
            break;
        }
        case EFadeOutObjectType::PARTICLE_SYSTEM:
            if (Material* material = particleMaterial(target)) material->setColor(slot.Parameter, slot.Value);
            break;
        case EFadeOutObjectType::SKINNED_MESH_RENDERER: break;
        }
    }
}

// ---- removal ----

void BulletHandler::destroyBullet(bool withHitFx) {
    restoreAppearance();
    const Vector3 here = transform()->position();
    gameObject()->setActive(false);
    // A trail left in place would draw a streak from this spot to the next muzzle when the
    // projectile is fired again.
    if (auto* trail = getComponent<TrailRenderer>()) trail->clear();
    if (GameObject* effect = takeEffect(effectAfterDestroyingBullet)) {
        effect->transform()->setPosition(here);
        effect->setActive(true);
    }
    // Listeners run after deactivation, so they receive a projectile that is already inactive and
    // may already be back in use by its pool.
    OnDestroyAction.invoke(gameObject());
    if (withHitFx) showHitFx();
}

void BulletHandler::showHitFx() {
    ParticleSystem* fx = _hitFx.get();
    if (!fx) return;
    GameObject* go = fx->gameObject();
    go->transform()->setPosition(transform()->position());
    go->setActive(true);
    fx->clear();
    fx->play();
}

// ---- contacts ----

void BulletHandler::onTriggerEnter(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!obj) return;
    // The contact can destroy the other object, so it is held by a Ref and looked up again before
    // the ground mark uses it.
    Ref<GameObject> otherRef(obj);
    collidedWith(obj);
    if (GameObject* still = otherRef.get()) placeGroundMark(still);
}

void BulletHandler::onCollisionEnter(Collision& collision) {
    if (GameObject* obj = collision.gameObject()) collidedWith(obj);
}

void BulletHandler::onTriggerStay(Collider& other) {
    if (staticBullet) staticContact(other.gameObject());
}

void BulletHandler::onCollisionStay(Collision& collision) {
    if (staticBullet) staticContact(collision.gameObject());
}

void BulletHandler::staticContact(GameObject* other) {
    if (!other) return;
    const float now = Time::time();
    // One stamp serves all contacts of this projectile, so of two objects touching it in the same
    // step only the first to report is hit. With a fireRate of 0.5 and a hit at 10.0, the next can
    // come only after 10.5.
    if (lastFire < now - fireRate) {
        lastFire = now;
        collidedWith(other);
    }
}

void BulletHandler::placeGroundMark(GameObject* other) {
    if (effectAfterBulletOnGround == PoolIds::POOLED_UNNASSIGNED) return;
    if (other->name().find("Player") != std::string::npos) return;
    const std::string& tag = other->tag();
    if (tag.find("Enemy") != std::string::npos || tag.find("Objective Indicator") != std::string::npos) return;
    // About one contact in ten leaves a mark: the draw runs from 0 to 10 and has to exceed 9.
    if (!(Random::range(0.0f, 10.0f) > 9.0f) || !isPoolCreated) return;
    GameObject* mark = takeEffect(effectAfterBulletOnGround);
    if (!mark) return;
    mark->setActive(true);
    const Vector3 at = other->transform()->position();
    mark->transform()->setLocalPosition(Vector3(at.x, 0.0f, at.z));
    mark->transform()->setLocalRotation(Quaternion::euler(-90.0f, 0.0f, 0.0f));
}

void BulletHandler::collidedWith(GameObject* obj) {
    if (!obj) return;
    HealthHandler* h = obj->getComponent<HealthHandler>();
    // Objects of the projectile's own side are passed as if they were not there: no damage,
    // reaction, effect or removal.
    if (h && h->type == type) return;
    // Damage and reactions run foreign code that may destroy either object. These Refs show
    // afterwards whether each still exists.
    Ref<GameObject> self(gameObject());
    Ref<GameObject> objRef(obj);
    bool ownHitSound = false;
    if (h) {
        Ref<HealthHandler> health(h);
        if (MovementHandler* mover = _movementHandler.get()) mover->clearTarget();
        const float m = getDmgModifier(obj);
        // A dead target takes no hit and leaves the shared stamp alone, but the reaction below
        // still runs and the projectile may still be removed.
        if (h->isDead()) {
            ownHitSound = true;
        } else {
            const float now = Time::time();
            if (BulletForce < 1.0f) BulletForce = 1.0f;
            // A stamp from the future belongs to an earlier engine (tests): no window then.
            if (now >= bulletForceTimeStamp && now - bulletForceTimeStamp < timeWithoutForce) BulletForce = 1.0f;
            GameObject* owner = _owner.get();
            if (!noDirectDamage && h->gameObject() != owner)
                h->getHit(transform()->forward() * BulletForce * kForceScale, m * damage, _damageType, owner,
                          isDamageFromGear, std::string(), weaponId);
            // Stamped even when the force was reduced or no damage was dealt, so a steady stream
            // keeps the window open. With contacts at 10.0, 10.3 and 10.6, the third is still
            // weakened, because it is measured from 10.3.
            bulletForceTimeStamp = now;
            if (HealthHandler* alive = health.get()) ownHitSound = !alive->playBulletHitSound();
        }
        if (BulletHitReaction* reaction = _hitReaction.get(); reaction && self && objRef) {
            if (GameObject* owner = _owner.get())
                if (auto* attack = owner->getComponent<AttackHandler>()) attack->enemyHit(objRef.get());
            // Checked a second time because enemyHit ran in between and may have removed the
            // target.
            if (objRef) reaction->react(objRef.get());
        }
    } else if (BulletHitReaction* reaction = _hitReaction.get()) {
        reaction->react(obj);
        ownHitSound = true;
    } else {
        ownHitSound = true;
    }
    // The projectile itself may be gone by now; nothing below may touch its members in that case.
    if (!self) return;
    // Only compares the pointer. The health component may have been destroyed by the hit, so it
    // must not be dereferenced here.
    const bool hadHealth = h != nullptr;
    // Two projectiles that meet do not remove each other and show no hit effect.
    if (objRef && objRef->tag() == "Bullet") return;
    if (shouldPenetrate() && (hadHealth || penetrateNonAliveObjects)) {
        showHitFx();
        return;
    }
    showHitFx();
    // A reaction may have deactivated the projectile already; skipping the call then avoids a
    // removal effect and notification here. The argument is false because the hit effect has just
    // been shown.
    if (gameObject()->activeSelf()) destroyBullet(false);
    if (ownHitSound && hitSoundDue(hadHealth)) playHitSound();
}

bool BulletHandler::hitSoundDue(bool targetHasHealth) const {
    switch (BulletHitPlayedOnMode) {
    case AudioPlayOnMode::ALL_OBJECTS: return true;
    case AudioPlayOnMode::NON_ALIVE: return !targetHasHealth;
    case AudioPlayOnMode::PLAYER:
    case AudioPlayOnMode::NPC:
    case AudioPlayOnMode::ALL_CHARACTERS: return targetHasHealth;
    }
    // Reached only by a number outside the enumeration, since each named mode returns above.
    Debug::logError(gameObject()->name() + ": unknown hit-sound mode " +
                    std::to_string(static_cast<int>(BulletHitPlayedOnMode)) + "; no hit sound");
    return false;
}

void BulletHandler::playHitSound() {
    if (hitSound == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSoundAtPosition(hitSound, transform()->position(), HealthHandler::kSoundMaxVolumeDistance,
                                   HealthHandler::kSoundMinVolumeDistance);
}

} // namespace hm::game

/*
 * Plays a bomb's fuse and sets off its blast. Contact with the layer named by ColliderLayerName
 * starts the ticking, and update() pulses size and colour until LifeTime runs out. The player's
 * touch, the end of the fuse and the bomb's own death all lead to Explode(), which acts once and
 * deactivates the object. Reuse is split in two: onEnable() and onDisable() restore the looks,
 * while reset() clears _hasExploded and has to be called before the same bomb can explode again.
 */
#include "game/combat/BomberBombExploder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/ExplosionBlast.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {

// The length of one pulse. update() turns tick into progress from 0 to 1 with a factor of 2, the
// inverse of this value, so the two have to change together.
constexpr float kPulseSeconds = 0.5f;
constexpr float kShakeReach = 0.6f;
constexpr float kShadowHeight = 0.05f;
constexpr float kShadowShrink = 0.35f;
constexpr float kShadowFadeHeight = 5.0f;

} // namespace

void BomberBombExploder::awake() {
    if (MeshRenderer* body = MeshRendererRef.get()) originalScale = body->transform()->localScale();
    if (GameObject* shadow = ShadowBlobRef.get()) shadowOriginalScale = shadow->transform()->localScale();
}

void BomberBombExploder::init() {
    if (_initDone) return;
    // Set before the work because getDamage() and getDamageRadius() call init() themselves and
    // would recurse. The authored radius is saved before dmgRadius is overwritten with the final
    // one. reset() leaves the flag set, so a reused bomb keeps its values.
    _initDone = true;
    _baseDmg = ExplosionBlast::difficultyFactor(damageScalesWithDifficulty) * damageBase;
    _baseDmgRadius = dmgRadius;
    effectDps = ExplosionBlast::difficultyFactor(dpsScalesWithDifficulty) * dpsBase;
    _baseEffectDuration = effectDuration;
    dmg = getDamage();
    dmgRadius = getDamageRadius();
    effectDuration = _baseEffectDuration;
}

float BomberBombExploder::getDamage() {
    init();
    if (damageSkill) return ExplosionBlast::skillValue(damageSkill, &DrovanSkills::DamageIncreaseUpgrade);
    return _baseDmg;
}

float BomberBombExploder::getDamageRadius() {
    init();
    if (radiusSkill) return ExplosionBlast::skillValue(radiusSkill, &DrovanSkills::RadiusIncreaseUpgrade);
    return _baseDmgRadius;
}

float BomberBombExploder::getEffectDurration() {
    init();
    return _baseEffectDuration;
}

void BomberBombExploder::start() {
    _healthHandler = getComponent<HealthHandler>();
    // Its own copy, so that one bomb reddening leaves the others as they are.
    if (MeshRenderer* body = MeshRendererRef.get(); body && MaterialAssetRef) {
        _material = std::make_shared<Material>(*MaterialAssetRef);
        body->setSharedMaterial(_material);
    }
    _queryList.reserve(20);
    init();
    if (!isPoolCreated && explodeEffect != PoolIds::POOLED_UNNASSIGNED)
        isPoolCreated = ExplosionBlast::preparePool(explodeEffect);
    // Colour calls made before the material copy exists, such as one from a first onEnable(), do
    // nothing, so the colour is set again now.
    setBodyColor(StartColor);
}

void BomberBombExploder::reset() {
    _isTicking = false;
    _hasExploded = false;
}

void BomberBombExploder::setBodyColor(Color c) {
    if (Material* m = _material.get()) m->setColor(c);
}

void BomberBombExploder::onEnable() {
    setBodyColor(StartColor);
    if (MeshRenderer* body = MeshRendererRef.get()) body->transform()->setLocalScale(originalScale);
    if (GameObject* shadow = ShadowBlobRef.get()) shadow->transform()->setLocalScale(shadowOriginalScale);
    shake = 0.0f;
    if (TrailRenderer* trail = TrailRendererRef.get()) trail->emitting = true;
}

void BomberBombExploder::onDisable() {
    _isTicking = false;
    setBodyColor(StartColor);
    if (MeshRenderer* body = MeshRendererRef.get()) {
        body->transform()->setLocalScale(originalScale);
        body->transform()->setLocalPosition(Vector3::zero());
    }
    if (GameObject* shadow = ShadowBlobRef.get()) shadow->transform()->setLocalScale(shadowOriginalScale);
    if (TrailRenderer* trail = TrailRendererRef.get()) {
        // Drops the old points, so that a reused bomb does not draw a streak from its last place
        // to its new one.
        trail->clear();
        trail->emitting = false;
    }
}

void BomberBombExploder::react(GameObject* /*target*/) {}

void BomberBombExploder::onCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->compareTag("Player")) {
        Explode();
        return;
    }
    // A fuse already lit is not restarted by further bounces, while the player test above still
    // applies to a ticking bomb.
    if (_isTicking || LayerMask::layerToName(other->layer()) != ColliderLayerName) return;
    if (TrailRenderer* trail = TrailRendererRef.get()) trail->emitting = false;
    _isTicking = true;
    _startLifeTime = Time::time();
    tick = 0.0f;
}

void BomberBombExploder::update() {
    const float dt = Time::deltaTime();
    if (_isTicking) {
        const float e = Time::time() - _startLifeTime;
        if (e >= LifeTime && !_hasExploded) {
            Explode();
        } else {
            // Over a pulse the colour runs one way while the size swells and returns: at tick
            // 0.25, a is 0.5 and s is 1, the peak of the swelling.
            const float a = tick * 2.0f;
            const float s = std::sin(a * Mathf::PI);
            MeshRenderer* body = MeshRendererRef.get();
            if (e < 0.9f * LifeTime) {
                setBodyColor(Color::lerp(StartColor, EndColor, a));
                if (body) body->transform()->setLocalScale(Vector3::lerp(originalScale, originalScale * ScaleMultiplier, s));
            } else {
                if (body)
                    body->transform()->setLocalScale(
                        Vector3::lerp(originalScale, originalScale * (ScaleMultiplier * 1.5f), s));
                setBodyColor(Color::lerp(StartColor, Color::white(), a));
                // With a LifeTime of 3 s the shaking starts at 2.7 s and grows to about 0.3, an
                // offset of up to 0.18 on each axis.
                shake += dt;
                const float r1 = Random::range(-1.0f, 1.0f);
                const float r2 = Random::range(-1.0f, 1.0f);
                if (body) body->transform()->setLocalPosition({r1 * shake * kShakeReach, r2 * shake * kShakeReach, 0.0f});
            }
            tick += dt;
            if (tick >= kPulseSeconds) {
                if (AudioSource* source = TickingAudioSource.get(); source && TickingAudioClip)
                    source->playOneShot(TickingAudioClip.get());
                // Subtracting keeps the overshoot, so the beat does not drift with the frame rate:
                // 0.51 goes on from 0.01.
                tick -= kPulseSeconds;
            }
        }
    }
    if (!gameObject()->activeInHierarchy()) return;
    if (!_hasExploded)
        if (const HealthHandler* health = _healthHandler.get(); health && health->isDead()) Explode();
    if (!_hasExploded && gameObject()->activeInHierarchy())
        if (GameObject* shadow = ShadowBlobRef.get()) {
            const Vector3 p = transform()->position();
            shadow->transform()->setPosition({p.x, kShadowHeight, p.z});
            shadow->transform()->setRotation(Quaternion::euler(90, 0, 0));
            // At a height of 2.5, k is 0.5 and the shadow has 0.675 of its size; from 5 upwards it
            // stays at 0.35.
            const float k = Mathf::clamp01(p.y / kShadowFadeHeight);
            shadow->transform()->setLocalScale(Vector3::lerp(shadowOriginalScale, shadowOriginalScale * kShadowShrink, k));
        }
}

void BomberBombExploder::Explode() {
    if (_hasExploded) return;
    // Set before apply(), so that a second call arriving while the blast is being dealt returns at
    // once.
    _hasExploded = true;
    ExplosionBlast blast;
    blast.position = transform()->position();
    blast.radius = dmgRadius;
    blast.damage = dmg;
    blast.damageType = DamageType::TYPE_DEFAULT;
    blast.targetTypes = targetTypes;
    blast.friendlyFireReduction = friendlyFireReduction;
    blast.attacker = _owner.get();
    blast.isDamageFromGear = isDamageFromGear;
    blast.sourceId = sourceId;
    blast.weaponId = WeaponIds::NOT_SET;
    blast.effect = effect;
    blast.effectDuration = effectDuration;
    blast.effectDps = effectDps;
    blast.cameraShakeStrength = cameraShakeStrength;
    blast.explodeEffect = explodeEffect;
    blast.effectPoolReady = isPoolCreated;
    blast.scaleExplodeEffect = scaleExplodeEffect;
    blast.soundEffect = soundEffect;
    // Applying the blast can run code that destroys this bomb; the weak reference tells whether
    // gameObject() may still be used.
    Ref<BomberBombExploder> self(this);
    blast.apply(_queryList);
    if (self) gameObject()->setActive(false);
}

} // namespace hm::game

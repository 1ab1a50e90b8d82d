#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AssetRef.h"
#include "game/combat/BulletHitReaction.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/HealthType.h"
#include "game/combat/Skill.h"
#include "game/combat/StatusEffectIds.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/enemies/AISoundSource.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

// An explosion that happens once: on a projectile's contact, on a timer, on a physical collision or
// when its own object dies. It hurts the chosen sides within its radius with the same damage
// everywhere, puts a status effect on what it reaches, shakes the camera, shows a pooled effect,
// plays a sound, makes a noise enemies hear and puts its object away. Every physical collision also
// sends the enemies around the impact after the thrower. Exploding projectiles, the hero's placed
// explosives and thrown items use it.
class SelfExploder : public BulletHitReaction, public IResetable {
    HM_COMPONENT(SelfExploder)

public:
    // Points of the warning circles: 36 segments, the last point closing the ring.
    static constexpr int kCirclePoints = 37;
    static constexpr float kExplosionForce = 1000.0f;
    // The effect sits this far above the object, so it does not cut into the ground.
    static constexpr float kEffectLift = 0.2f;

    // ---- authored ----
    bool explodeOnDeath = false;
    // Explodes on any physical collision except with the hero.
    bool explodeOnCollision = false;
    // The life timer starts only with the first physical collision.
    bool triggerOnCollision = false;
    // Seconds from arming (or the first collision) to the explosion; negative: no timer.
    float lifeTime = 0.0f;
    float dmg = 0.0f;
    float damageBase = 0.0f;
    float damageModifier = 1.0f;
    bool damageScalesWithDifficulty = false;
    float dmgRadius = 0.0f;
    // 0 or less: no shake; about 1 is a normal one.
    float cameraShakeStrength = 0.0f;
    bool drawAtTarget = false;
    bool drawLifeWarning = false;
    std::vector<HealthType> targetTypes;
    // 0..1: the share of the damage the hero's side is spared.
    float friendlyFireReduction = 0.0f;
    bool scaleExplodeEffect = false;
    PoolIds explodeEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    SoundIds soundEffect = static_cast<SoundIds>(0);
    StatusEffectIds effect = StatusEffectIds::STATUS_BURNING;
    float effectDuration = 0.0f;
    float effectDps = 0.0f;
    float dpsBase = 0.0f;
    bool dpsScalesWithDifficulty = false;
    Ref<LineRenderer> lifeLineRenderer;
    AssetRef<Skill> damageSkill;
    AssetRef<Skill> weaponDamageSkill;
    AssetRef<Skill> radiusSkill;
    bool isDamageFromGear = false;
    WeaponIds damageSourceWeaponId = WeaponIds::NOT_SET;
    std::string sourceId;
    SoundIds OnCollisionSoundId = SoundIds::SOUND_NONE;
    bool CollisionSoundPlayerOnFirstCollisionOnly = true;
    SoundIds PreBlowUpTickingSound = SoundIds::SOUND_NONE;
    float PreBlowUpTickingSoundStartGapTime = 0.5f;
    float PreBlowUpTickingSoundMinimumGapTime = 0.1f;
    float PreBlowUpTickingSoundGapDivider = 2.0f;

    // ---- state ----
    bool OnCollisionSoundWasPlayed = false;
    float NextTick = 0.0f;
    float NextTickGap = 0.0f;
    bool FirstCollisionTookPlace = false;

    // ---- operations ----
    void react(GameObject* target) override;
    void reset() override;
    void assignOwner(GameObject* owner) { _owner = owner; }
    GameObject* owner() const { return _owner.get(); }
    virtual void explode();
    float getDamage();
    float getDamageRadius();
    float getEffectDurration();

    bool hasExploded() const { return _hasExploded; }
    bool isArmed() const { return _isActive; }
    float lineRadius() const { return _lineRadius; }
    LineRenderer* warningCircle() const { return _lineRenderer.get(); }

protected:
    void start() override;
    void update() override;
    void onCollisionEnter(Collision& collision) override;
    bool usesFrameUpdates() const override { return true; }

    // The one-time damage, radius and effect computation.
    void init();
    Vector3 circleCentre();

    HealthHandler* ownHealth() const { return _healthHandler.get(); }

    Ref<HealthHandler> _healthHandler;
    Ref<MovementHandler> _movementHandler;
    Ref<LevelController> _levelController;
    bool _hasExploded = false;
    float _lifeStart = 0.0f;
    bool _isActive = false;
    Ref<GameObject> _owner;
    Ref<LineRenderer> _lineRenderer;
    Ref<AISoundSource> _aiSoundSource;
    float _lineRadius = 0.0f;
    float _baseDmg = 0.0f;
    float _baseDmgRadius = 0.0f;
    float _baseEffectDuration = 0.0f;
    bool _initDone = false;
    bool isPoolCreated = false;

    // The query list every exploder reuses.
    static std::vector<ObjectInfo>& sharedQueryList();

private:
    static Coroutine alertAround(Ref<SelfExploder> exploder, Vector3 origin);
};

} // namespace hm::game

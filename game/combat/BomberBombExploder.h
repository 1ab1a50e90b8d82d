/*
 * Declares a bomb component that is both a hit reaction, run through react, and a resettable
 * object, prepared for another life through reset. The authored values are public fields, while
 * the fuse, shake and explosion state is protected and read through small const accessors. The
 * engine drives it through the protected life-cycle hooks; other code goes through react, Explode
 * and assignOwner.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/AssetRef.h"
#include "game/combat/BulletHitReaction.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/HealthType.h"
#include "game/combat/Skill.h"
#include "game/combat/StatusEffectIds.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

// The bomb a bomber drops: it falls with a trail, lands on the ground layer, ticks for its fuse with
// a pulsing, reddening and at last whitening and shaking body over a shadow, then explodes like a
// self-exploder. Touching the hero sets it off at once; a projectile's contact does nothing.
class BomberBombExploder : public BulletHitReaction, public IResetable {
    HM_COMPONENT(BomberBombExploder)

public:
    // ---- authored ----
    float LifeTime = 0.0f;
    // The physics layer of the ground on which the fuse starts.
    std::string ColliderLayerName;
    float cameraShakeStrength = 0.0f;
    bool scaleExplodeEffect = false;
    PoolIds explodeEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    std::vector<HealthType> targetTypes;
    float dmg = 0.0f;
    float damageBase = 0.0f;
    bool damageScalesWithDifficulty = false;
    float dmgRadius = 0.0f;
    StatusEffectIds effect = StatusEffectIds::STATUS_BURNING;
    float effectDuration = 0.0f;
    float effectDps = 0.0f;
    float dpsBase = 0.0f;
    bool dpsScalesWithDifficulty = false;
    AssetRef<Skill> damageSkill;
    AssetRef<Skill> radiusSkill;
    SoundIds soundEffect = static_cast<SoundIds>(0);
    float friendlyFireReduction = 0.0f;
    bool isDamageFromGear = false;
    std::string sourceId;
    // Assets are held by shared_ptr and so stay alive as long as this component does. The scene
    // objects below are held by Ref, which can become empty when its object is destroyed, so get()
    // needs a null check before use.
    std::shared_ptr<AudioClip> TickingAudioClip;
    Ref<AudioSource> TickingAudioSource;
    Ref<MeshRenderer> MeshRendererRef;
    std::shared_ptr<Material> MaterialAssetRef;
    Ref<TrailRenderer> TrailRendererRef;
    Ref<GameObject> ShadowBlobRef;
    Color StartColor = Color::white();
    Color EndColor = Color(1, 0, 0, 1);
    float ScaleMultiplier = 2.0f;

    // ---- operations ----
    void react(GameObject* target) override;
    void reset() override;
    void assignOwner(GameObject* owner) { _owner = owner; }
    void Explode();
    float getDamage();
    float getDamageRadius();
    float getEffectDurration();

    bool isTicking() const { return _isTicking; }
    bool hasExploded() const { return _hasExploded; }
    float shakeAmount() const { return shake; }
    // Gives out a bare pointer that is null while _material is empty. Ownership stays with the
    // shared_ptr, so a caller must not delete it or keep it beyond the bomb's life.
    Material* bodyMaterial() const { return _material.get(); }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onCollisionEnter(Collision& collision) override;
    // The base class BulletHitReaction turns frame updates off; a bomb has work in update, so it
    // must turn them on again here.
    bool usesFrameUpdates() const override { return true; }

    void init();
    void setBodyColor(Color c);

    // These initial values apply at construction only. A reused object keeps what its last life
    // left in them, so a new per-life field needs its own line in reset.
    bool _isTicking = false;
    bool _hasExploded = false;
    float _startLifeTime = 0.0f;
    Vector3 originalScale = Vector3::one();
    Vector3 shadowOriginalScale = Vector3::one();
    float tick = 0.0f;
    float shake = 0.0f;
    Ref<GameObject> _owner;
    Ref<HealthHandler> _healthHandler;
    std::shared_ptr<Material> _material;
    float _baseDmg = 0.0f;
    float _baseDmgRadius = 0.0f;
    float _baseEffectDuration = 0.0f;
    bool _initDone = false;
    bool isPoolCreated = false;
    std::vector<ObjectInfo> _queryList;
};

} // namespace hm::game

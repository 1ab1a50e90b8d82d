#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/combat/Activatable.h"
#include "game/combat/AirstrikeBombExplosion.h"
#include "game/enemies/AISoundSource.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

// An airplane flies over the target area and a string of bombs goes off; every bomb hurts the
// hostiles around it, shakes the camera and raises a noise enemies hear. The template's own
// animation enables the bombs one after another. Switched into its silent mode (no plane, no
// engine sound, no pop-in) the same strike clears the landing place at the end of an evacuation.
class Airstrike : public Activatable {
    HM_COMPONENT(Airstrike)

public:
    // Force of each bomb's hit, along the unit direction from the bomb.
    static constexpr float kBombForce = 500.0f;
    static constexpr float kScaleInTime = 0.5f;

    float singleExplosionRadius = 3.0f;
    float singlExplosionDamge = 100.0f;
    // When set, each bomb's damage is this skill's damage-increase value.
    AssetRef<Skill> damageIncreaseSkill;
    std::vector<Ref<AirstrikeBombExplosion>> airStrikeBombExplosions;
    Ref<AudioSource> PlaneAudioSource;
    std::vector<Ref<AudioClip>> BombExplosionSoundClips;
    Ref<GameObject> Plane;

    void activate(float end) override;
    void deactivate() override;
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;

    float getExplosionDamage();
    void SetSingleExplosionRadius(float value) { singleExplosionRadius = value; }
    void SetSingleExplosionDamage(float value) { singlExplosionDamge = value; }
    void SuppressHealthPointsInHealthHandler() { _suppressHealthPointsInHealthHandler = true; }
    // Silent mode for good; a strike that already woke hides its plane at once.
    void SuppressAirplaneAnimation();
    // Every bomb's parent node grows from nothing to full size.
    void ActivateScaleIn();

    // The bombs' notification: damage, sound and noise of one explosion.
    void onBombExplosion(Vector3 position, AirstrikeBombExplosion* bomb);

    int lastExplosionSound() const { return lastExplosionSoundIndex; }
    Vector3 manualTargetPosition() const { return _manualTargetPosition; }
    bool suppressesAirplane() const { return _suppressAirplaneAnimation; }

protected:
    void awake() override;

private:
    int lastExplosionSoundIndex = -1;
    std::vector<ObjectInfo> _enemiesInRangeList;
    Vector3 _manualTargetPosition = Vector3::zero();
    Ref<AISoundSource> _aiSoundSource;
    bool _suppressHealthPointsInHealthHandler = false;
    bool _suppressAirplaneAnimation = false;
};

} // namespace hm::game

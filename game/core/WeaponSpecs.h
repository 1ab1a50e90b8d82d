#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/text/Json.h"
#include "engine/tween/Ease.h"
#include "game/combat/DamageType.h"
#include "game/combat/WeaponsAttributes.h"
#include "game/core/IListItem.h"
#include "game/core/PoolIds.h"
#include "game/core/WeaponIds.h"

namespace hm::game {

// A weapon of the hero, an enemy or a turret. For a ranged weapon the row's resourcePath is its
// projectile, pooled by the weapon table.
struct WeaponSpecs : IListItem<WeaponIds> {
    std::string weaponPrefabPath;
    bool isMeleeAttack = false;
    float damage = 0.0f;
    // Seconds of one burst of fire.
    float fireBurstTime = 0.0f;
    // Seconds between two shots (see GetCorrectedFireRate).
    float firerate = 1.0f;
    float range = 0.0f;
    // Largest random turn of a shot about the vertical axis, in degrees.
    float dispersion = 0.0f;
    float autoAimimingAngle = 10.0f;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    std::string muzzleFlashPath;
    float muzzleFlashTime = 0.0f;
    bool isWeaponWithMuzzleFlash = false;
    float damageMultiplier = 1.0f;
    float FatalExplosionForce = 1.0f;
    std::string aimIndicatorPrefabPath;
    // Radius of the noise enemies hear when it fires; 0 makes none.
    float soundSourceDistance = 0.0f;
    Ref<AudioClip> equipSound;
    Ref<AudioClip> ingameSwitchToSound;
    Ref<AudioClip> ingameClipInSound;
    // A melee weapon's swing clips (the swing source and its volume and pitch ranges belong to
    // the hero that swings it).
    std::vector<Ref<AudioClip>> meleeAttackAudioClips;
    float meleeAttackAngle = 0.0f;
    PoolIds meleeHitFx = PoolIds::POOLED_GROUND_EXPLOSION;
    float meleeKnockbackForce = 0.0f;
    float meleeContactDelay = 0.0f;
    float projectileSpeed = 0.0f;
    float reloadTime = 0.0f;
    std::int32_t clipSize = 0;
    float bulletForce = 0.0f;
    std::int32_t nrOfBullets = 0;
    bool randomizeProjectileSpeed = false;
    float randomProjectileSpeedMinimumOffset = 0.0f;
    float randomProjectileSpeedMaximumOffset = 1.0f;
    std::int32_t maxSegmentsAtATime = 5;
    float perSegmentReloadTime = 0.4f;
    float timeToStartReloading = 1.0f;
    float timeToStartReloadingOnEmptyMag = 1.0f;
    std::int32_t initialAmmo = 0;
    bool unlimitedAmmo = true;
    bool immediateSegmentBurn = false;
    tween::Ease segmentBurnEaseType = tween::Ease::Linear;
    Ref<WeaponsAttributes> spreadOfFire;
    bool fireWithDelay = false;
    float recoilForce = 0.0f;
    ForceMode recoilForceMode = ForceMode::Force;
    float recoilDelay = 0.1f;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, weaponPrefabPath, isMeleeAttack, damage, fireBurstTime, firerate, range, dispersion,
              autoAimimingAngle, damageType, muzzleFlashPath, muzzleFlashTime, isWeaponWithMuzzleFlash,
              damageMultiplier, FatalExplosionForce, aimIndicatorPrefabPath, soundSourceDistance, meleeAttackAngle,
              meleeHitFx, meleeKnockbackForce, meleeContactDelay, projectileSpeed, reloadTime, clipSize, bulletForce,
              nrOfBullets, randomizeProjectileSpeed, randomProjectileSpeedMinimumOffset,
              randomProjectileSpeedMaximumOffset, maxSegmentsAtATime, perSegmentReloadTime, timeToStartReloading,
              timeToStartReloadingOnEmptyMag, initialAmmo, unlimitedAmmo, immediateSegmentBurn, segmentBurnEaseType,
              fireWithDelay, recoilForce, recoilForceMode, recoilDelay)

    // Clips and the spread asset are written as resource paths.
    void readResources(const JsonValue& row, const std::string& where);

    // The editing rule: a melee row has no projectile fields, a ranged row no melee fields.
    void validate();

    // A row of its own for a component that changes its weapon values.
    WeaponSpecs copy() const { return *this; }

    // Seconds between shots after a fire-rate modifier, chosen so that a burst always holds a
    // whole number of shots. Without a burst it is the plain interval times the modifier; a
    // weapon without an interval (or a modifier of 0) fires without pause.
    float GetCorrectedFireRate(float fireRateModifier) const;
};

} // namespace hm::game

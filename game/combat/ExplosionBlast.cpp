/*
 * Carries out one explosion in a fixed order: camera shake, pooled visual, hits and status effects
 * on the objects LevelInfo reports in the radius, and last the sound. An absent level or audio
 * manager drops only its own step. The static helpers prepare values for whoever fills the struct:
 * preparePool() readies the visual's pool, and the others read GameData for difficulty and skill
 * numbers.
 */
#include "game/combat/ExplosionBlast.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {
constexpr float kShakeFactor = 1.65f;
constexpr float kShakeFrequency = 7.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kSoundFullVolumeDistance = 7.5f;
constexpr float kSoundSilentDistance = 40.0f;
} // namespace

bool ExplosionBlast::preparePool(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return false;
    PoolSpecs* row = PoolConfig::getSpecs(id);
    if (!row) return false;
    // Only a pool that does not exist yet is sized and filled, so a repeated call for the same id
    // adds nothing.
    if (!PoolConfig::PoolExists(*row)) {
        row->poolSize = row->initialPoolSize;
        PoolConfig::AddNewElementsToPool(*row);
    }
    return true;
}

float ExplosionBlast::difficultyFactor(bool scales) {
    if (!scales) return 1.0f;
    GameData* data = GameData::Instance();
    return data ? data->getDamageDifficultyMultiplier() : 1.0f;
}

// The upgrade is a member pointer: the caller names a field such as
// &DrovanSkills::RadiusIncreaseUpgrade, and it is looked up in the profile's own registry. Without
// that registry the type is passed on as null.
float ExplosionBlast::skillValue(const AssetRef<Skill>& skill, AssetRef<SkillUpgradeType> DrovanSkills::*upgrade) {
    GameData* data = GameData::Instance();
    const Skill* s = skill.get();
    if (!data || !s) return 0.0f;
    const DrovanSkills* skills = data->getSkills();
    const SkillUpgradeType* type = skills ? (skills->*upgrade).get() : nullptr;
    return data->getSkillValue(s->Id, 0, type);
}

// With damage 100 and friendlyFireReduction 0.25, a friendly takes 75 and the other types take
// 100.
float ExplosionBlast::damageFor(HealthType type) const {
    return type == HealthType::TYPE_FRIENDLY ? damage * (1.0f - friendlyFireReduction) : damage;
}

void ExplosionBlast::apply(std::vector<ObjectInfo>& list) const {
    if (cameraShakeStrength > 0.0f)
        if (LevelController* lc = LevelController::Instance())
            lc->SetCameraShake(cameraShakeStrength * kShakeFactor, kShakeFrequency, kShakeSeconds, true);

    if (explodeEffect != PoolIds::POOLED_UNNASSIGNED && effectPoolReady)
        if (GameObject* fx = PoolConfig::getFromPool(explodeEffect)) {
            fx->transform()->setPosition(position + Vector3(0, kEffectLift, 0));
            // The scale follows the diameter: radius 3 gives 6.
            if (scaleExplodeEffect) fx->transform()->setLocalScale(Vector3::one() * (2.0f * radius));
        }

    // Walked from a list of our own: a hit may set off another explosion that reuses the list.
    std::vector<ObjectInfo> hits = std::move(list);
    // The list moved in can still hold entries of an earlier blast, so it is emptied when there is
    // no LevelInfo to query.
    if (LevelInfo* info = LevelInfo::Instance()) info->getObjectsInArea(position, radius, &hits);
    else hits.clear();
    Ref<GameObject> attackerRef(attacker);
    for (const ObjectInfo& entry : hits) {
        GameObject* obj = entry.obj.get();
        if (!obj) continue;
        bool allowEffect = true;
        if (HealthHandler* health = entry.healthHandler.get()) {
            if (std::find(targetTypes.begin(), targetTypes.end(), health->type) != targetTypes.end()) {
                // The push has the same strength at any distance: an object 3 units away along +x
                // gets (1000, 0, 0).
                const Vector3 force = (obj->transform()->position() - position).normalized() * kForce;
                health->getHit(force, damageFor(health->type), damageType, attackerRef.get(), isDamageFromGear,
                               sourceId, weaponId);
            } else {
                // A health type outside targetTypes is spared the status effect too, while an
                // object without a HealthHandler can still get it.
                allowEffect = false;
            }
        }
        if (allowEffect)
            if (StatusEffectHandler* effects = entry.statusEffectHandler.get())
                effects->applyStatusEffect(effect, effectDuration, effectDps, attackerRef.get());
    }
    // clear() keeps the buffer, which goes back to the caller for reuse unless the list has
    // meanwhile gained one at least as large from a nested blast.
    hits.clear();
    if (list.capacity() < hits.capacity()) list = std::move(hits);

    if (soundEffect != SoundIds::SOUND_NONE)
        if (AudioManager* audio = AudioManager::Instance())
            audio->playSoundAtPosition(soundEffect, position, kSoundFullVolumeDistance, kSoundSilentDistance);
}

} // namespace hm::game

/*
 * Aims the strike at a target point and turns each bomb's notification into sound, noise and
 * damage. The calls depend on their order: awake subscribes to the bombs, getSpawnPosition stores
 * the target, and activate derives the heading from it before opening the base window. When that
 * window ends, the base calls deactivate, which switches the whole object off.
 */
#include "game/combat/Airstrike.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/AirstrikeBombExplosion.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/enemies/AISoundSource.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void Airstrike::awake() {
    Activatable::awake();
    _enemiesInRangeList.reserve(20);
    _aiSoundSource = gameObject()->getComponent<AISoundSource>();
    // Bombs report at the moment they are enabled, so one enabled before this subscription would
    // go off without damage or sound.
    for (const Ref<AirstrikeBombExplosion>& ref : airStrikeBombExplosions)
        if (AirstrikeBombExplosion* bomb = ref.get()) bomb->OnBombExplosion.add(this, &Airstrike::onBombExplosion);
    if (_suppressAirplaneAnimation)
        if (GameObject* plane = Plane.get()) plane->setActive(false);
}

std::vector<Vector3> Airstrike::getSpawnPosition(Vector3 /*spawnPosition*/, Vector3 manualTargetPosition) {
    _manualTargetPosition = manualTargetPosition;
    // A zero vector stands for no chosen target, and the strike then falls on the hero; without a
    // hero it stays at the origin.
    if (manualTargetPosition == Vector3::zero()) {
        LevelController* level = LevelController::Instance();
        if (GameObject* hero = level ? level->player.get() : nullptr) _manualTargetPosition = hero->transform()->position();
    }
    return {_manualTargetPosition};
}

void Airstrike::activate(float end) {
    LevelController* level = LevelController::Instance();
    if (GameObject* hero = level ? level->player.get() : nullptr) {
        // The stored target is used, not the strike's own position, so getSpawnPosition has to run
        // before this.
        Vector3 heading = _manualTargetPosition - hero->transform()->position();
        // Striking at the hero's own feet keeps the template's heading.
        if (heading.sqrMagnitude() > 1e-8f) transform()->setForward(heading.normalized());
    }
    // Silent mode still runs the base part, so the window, activation sound and pooled effect work
    // as usual; only the engine sound and the scale-in are skipped.
    Activatable::activate(end);
    if (_suppressAirplaneAnimation) return;
    if (AudioSource* engine = PlaneAudioSource.get()) engine->play();
    ActivateScaleIn();
}

void Airstrike::SuppressAirplaneAnimation() {
    _suppressAirplaneAnimation = true;
    if (GameObject* plane = Plane.get()) plane->setActive(false);
}

void Airstrike::deactivate() { gameObject()->setActive(false); }

void Airstrike::ActivateScaleIn() {
    for (const Ref<AirstrikeBombExplosion>& ref : airStrikeBombExplosions) {
        AirstrikeBombExplosion* bomb = ref.get();
        // The parent is scaled, not the bomb itself; a bomb without a parent is left out.
        Transform* node = bomb ? bomb->transform()->parent() : nullptr;
        if (!node) continue;
        node->setLocalScale(Vector3::zero());
        tween::DOScale(node, Vector3::one(), kScaleInTime);
    }
}

float Airstrike::getExplosionDamage() {
    // A set skill replaces the authored damage completely: if game data or skills are missing, the
    // result is 0, not singlExplosionDamge.
    if (const Skill* skill = damageIncreaseSkill.get()) {
        GameData* gd = GameData::Instance();
        DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
        if (gd && skills) return gd->getSkillValue(skill->Id, 0, skills->DamageIncreaseUpgrade.get());
        return 0.0f;
    }
    return singlExplosionDamge;
}

void Airstrike::onBombExplosion(Vector3 position, AirstrikeBombExplosion* bomb) {
    const int clips = static_cast<int>(BombExplosionSoundClips.size());
    if (clips > 0) {
        int index = 0;
        // Redraws until the clip differs from the last one. With a single clip that would never
        // end, hence the check. The initial -1 matches no index, so the first explosion may take
        // any clip.
        if (clips > 1) {
            do {
                index = Random::range(0, clips);
            } while (index == lastExplosionSoundIndex);
        }
        AudioSource* source = bomb ? bomb->BombExplosionAudioSource.get() : nullptr;
        AudioClip* clip = BombExplosionSoundClips[static_cast<std::size_t>(index)].get();
        if (source && clip) source->playOneShot(clip);
        lastExplosionSoundIndex = index;
    }

    if (AISoundSource* noise = _aiSoundSource.get()) noise->GenerateAISoundSource(position, noise->soundDistance);

    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return;
    registry->getObjectsInArea(position, singleExplosionRadius, &_enemiesInRangeList);
    for (const ObjectInfo& info : _enemiesInRangeList) {
        HealthHandler* health = info.healthHandler.get();
        GameObject* target = info.obj.get();
        if (!health || !target || health->type != HealthType::TYPE_HOSTILE) continue;
        // Nothing here turns this back on, so the target's later hits are affected as well.
        if (_suppressHealthPointsInHealthHandler) health->displayDamage = false;
        Vector3 away = target->transform()->position() - position;
        // Distance does not weaken the push: a target offset by (1.2, 0, 1.6) is 2 away and gets
        // (300, 0, 400). A target exactly at the bomb has no direction, so it takes the damage
        // without a push.
        const Vector3 force = away.sqrMagnitude() > 0.0f ? away.normalized() * kBombForce : Vector3::zero();
        health->getHit(force, getExplosionDamage(), DamageType::TYPE_CRITICAL, nullptr, true, std::string(), WeaponIds::NOT_SET);
    }
}

} // namespace hm::game

/*
 * Poisons objects of one health type around it, in steps while the aura is on and in one burst
 * from OnDeath(). The transform's scale, which the tweens change, also sets the reach of the steps
 * through currentRadius(). awake() must record the initial scale first, since the radius, the
 * tweens and the particle stop are all measured against it.
 */
#include "game/enemies/ToxicAuraHandler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

std::vector<ObjectInfo>& ToxicAuraHandler::enemiesInRangeList() {
    static std::vector<ObjectInfo> list = [] {
        std::vector<ObjectInfo> l;
        l.reserve(20);
        return l;
    }();
    return list;
}

// Full strength at the centre, about 0.71 at half the radius and 0 from the edge outwards.
float ToxicAuraHandler::falloff(float d, float r) {
    if (r <= 0.0f) return 0.0f;
    return std::sqrt(1.0f - Mathf::clamp(d / r, 0.0f, 1.0f));
}

void ToxicAuraHandler::awake() {
    _particleSystem = getComponentInChildren<ParticleSystem>(true);
    _auraInitialScale = transform()->localScale();
    const GameData* data = GameData::Instance();
    // Done here rather than in onEnable(), so that the multiplier does not build up with each
    // switch-on.
    damagePerSecond *= data ? data->getDamageDifficultyMultiplier() : 1.0f;
}

void ToxicAuraHandler::onEnable() {
    // A tween left from the last use would go on changing the scale, and with it the damage
    // radius.
    tween::Tweens::kill(transform());
    _damageCheckTime = Time::time();
    if (ParticleSystem* ps = _particleSystem.get()) ps->play();
    shouldPauseParticleSystem = false;
    externalDamageMultiplier = 1.0f;
}

void ToxicAuraHandler::onDisable() {
    if (ParticleSystem* ps = _particleSystem.get()) ps->stop();
}

float ToxicAuraHandler::currentRadius() const {
    const float initial = _auraInitialScale.x;
    // A radius of 4 with the aura at 1.5 times its initial scale reaches 6; an initial scale of 0
    // gives 0, and update() then deals no damage.
    return initial != 0.0f ? toxicAuraRadius * (transform()->localScale().x / initial) : 0.0f;
}

void ToxicAuraHandler::update() {
    const float now = Time::time();
    if (now - _damageCheckTime > 0.1f) {
        // Damage follows the time really passed, so the frame rate does not change the rate: 10
        // per second over 0.12 seconds at half the radius is about 0.85, with an external
        // multiplier of 1.
        const float elapsed = now - _damageCheckTime;
        _damageCheckTime = now;
        const float radius = currentRadius();
        if (LevelInfo* registry = LevelInfo::Instance(); registry && radius > 0.0f) {
            std::vector<ObjectInfo>& near = enemiesInRangeList();
            const Vector3 centre = transform()->position();
            registry->getObjectsInArea(centre, radius, &near);
            // Copied first: a hit may kill and reuse the shared list.
            std::vector<std::pair<Ref<HealthHandler>, float>> hits;
            for (const ObjectInfo& info : near) {
                HealthHandler* h = info.healthHandler.get();
                GameObject* go = info.obj.get();
                if (!h || !go || h->type != targetHealthType) continue;
                Vector3 d = go->transform()->position() - centre;
                d.y = 0.0f;
                hits.emplace_back(Ref<HealthHandler>(h), falloff(d.magnitude(), radius));
            }
            near.clear();
            for (const auto& [h, f] : hits)
                if (HealthHandler* health = h.get())
                    health->getHit(Vector3::zero(), damagePerSecond * externalDamageMultiplier * elapsed * f,
                                   DamageType::TYPE_POISON, gameObject(), false, "", WeaponIds::NOT_SET);
        }
    }
    ParticleSystem* ps = _particleSystem.get();
    // ExpandToBaseScale() raises the flag only at full size, so an aura still growing through 70%
    // is not stopped.
    if (shouldPauseParticleSystem && ps && !ps->isStopped() &&
        transform()->localScale().x <= 0.7f * _auraInitialScale.x)
        ps->stop();
}

void ToxicAuraHandler::OnDeath(GameObject* /*object*/) {
    Transform* t = transform();
    tween::Tweens::kill(t);
    Ref<GameObject> self(gameObject());
    auto seq = tween::Tweens::sequence();
    seq->Append(tween::DOScale(t, _auraInitialScale * blowUpScale, 0.25f)->SetEase(tween::Ease::OutSine));
    seq->Append(tween::DOScale(t, Vector3::zero(), auraDurationTime)->SetEase(tween::Ease::Linear));
    seq->OnComplete([self] {
        if (GameObject* go = self.get()) go->setActive(false);
    });
    // Ties the whole sequence to the transform, so that a later Tweens::kill() on it also cancels
    // the switch-off at the end.
    seq->SetTarget(t);
    if (InitAndLoopAudioHandler* sound = InitAndLoopAudioHandlerRef.get()) sound->ManualEnable();
    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return;
    // The burst lands at once and without falloff, within three quarters of the blown-up radius: 4
    // with a blowUpScale of 2 gives 6. The list is local, so a hit that leads to the shared buffer
    // being reused cannot disturb the loop.
    std::vector<ObjectInfo> near = registry->getObjectsInArea(t->position(), toxicAuraRadius * blowUpScale * 0.75f);
    for (const ObjectInfo& info : near) {
        HealthHandler* h = info.healthHandler.get();
        if (!h || h->type != targetHealthType) continue;
        h->getHit(Vector3::zero(), blowUpDamage, DamageType::TYPE_POISON, gameObject(), false, "", WeaponIds::NOT_SET);
    }
}

void ToxicAuraHandler::ExpandToBaseScale() {
    Transform* t = transform();
    tween::Tweens::kill(t);
    Ref<ToxicAuraHandler> self(this);
    tween::DOScale(t, _auraInitialScale, 0.35f)->SetEase(tween::Ease::OutSine)->OnComplete([self] {
        if (ToxicAuraHandler* a = self.get()) a->shouldPauseParticleSystem = true;
    });
}

} // namespace hm::game

/*
 * Plays an area attack as one coroutine started with the object: warning, shell fall, damage,
 * clean-up. With an ExplosionTime of 4, the ring starts at 0.5 s, the shell falls from 3.7 s and
 * lands at 4.5 s, and the marker is gone at 5.5 s. Each wait depends on those before it, so
 * changing one shifts everything later.
 */
#include "game/combat/AreaAttackIndicator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/AreaDamage.h"
#include "game/combat/ScaleableEffect.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void AreaAttackIndicator::start() { startCoroutine(timeline()); }

void AreaAttackIndicator::updateTimer(float value) {
    if (Image* ring = TimerImage.get()) ring->setFillAmount(value);
}

void AreaAttackIndicator::applyDamage() {
    AreaDamage::damageFriendlies(transform()->position(), kDamageRadius, scaledDamage, gameObject());
}

Coroutine AreaAttackIndicator::timeline() {
    const float e = ExplosionTime;
    GameData* gd = GameData::Instance();
    // Fixed at the start; applyDamage uses this value, so a later change of Damage has no effect
    // on this attack.
    scaledDamage = Damage * (gd ? gd->getDamageDifficultyMultiplier() : 1.0f);

    Transform* marker = transform();
    marker->setLocalScale(Vector3::zero());
    updateTimer(0.0f);
    if (GameObject* shell = Projectile.get()) shell->setActive(false);
    // Delay and growth last 0.7 s, so the marker is still growing when the ring begins.
    tween::DOScale(marker, Vector3::one(), 0.5f)->SetEase(tween::Ease::OutBack)->SetDelay(0.2f);
    co_await waitForSeconds(0.5f);

    if (GameObject* shell = Projectile.get()) shell->setActive(true);
    Ref<AreaAttackIndicator> self(this);
    tween::Tweens::to<float>([self](const float& v) {
        if (self) self->updateTimer(v);
    }, 0.0f, 1.0f, e)->SetEase(tween::Ease::Linear)->SetTarget(this);
    // A time below the shell's fall ends this wait at once; the shell still falls for its full time.
    co_await waitForSeconds(e - kShellFallTime);

    // The shell is a child of the marker, so local zero is the marker's centre.
    if (GameObject* shell = Projectile.get())
        tween::DOLocalMove(shell->transform(), Vector3::zero(), kShellFallTime)->SetEase(tween::Ease::Linear);
    co_await waitForSeconds(kShellFallTime);

    if (ParticleSystem* circles = CirclesParticleSystem.get()) circles->stop();
    if (ParticleSystem* smoke = SmokeParticleSystem.get()) smoke->stop();
    if (GameObject* tpl = Resources::load<GameObject>(kExplosionPath)) {
        LevelController* level = LevelController::Instance();
        Transform* parent = level ? level->transform() : nullptr;
        const Vector3 at = marker->position();
        // Placed at height 0.1 whatever the marker's own height.
        if (GameObject* fx = instantiate(tpl, Vector3(at.x, 0.1f, at.z), tpl->transform()->rotation(), parent)) {
            _explosion = fx;
            if (auto* scaleable = fx->getComponent<ScaleableEffect>()) scaleable->setScale(kExplosionScale);
        }
    }
    applyDamage();
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_EXPLOSION);
    tween::DOScale(marker, Vector3::zero(), 0.5f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f);
    co_await waitForSeconds(0.5f);

    // The Ref yields null if the explosion has already removed itself.
    if (GameObject* fx = _explosion.get()) destroy(fx);
    // The shrink needs 0.52 s with its delay, slightly more than the wait above; this one lets it
    // finish.
    co_await waitForSeconds(0.5f);
    destroy(gameObject());
}

} // namespace hm::game

/*
 * Flies one icon to a target in timed stages: it grows from zero size while drifting aside,
 * rescales, then moves to the target while scaling again. Each stage is started from the previous
 * one's completion callback. The flight ends in arrive, or in onDisable when the icon is switched
 * off on the way; both go through report, so the carried amount reaches the listeners in either
 * case.
 */
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundConfig.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

std::vector<int> ResourceFlyToTargetInMenuHandler::splitShares(int amount, int count) {
    std::vector<int> shares;
    if (count <= 0) return shares;
    const int share = amount / count;
    int unassigned = amount;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // Integer division leaves a remainder, which the last icon takes: 25 over 10 gives nine
        // shares of 2 and a last one of 7, while 4 over 10 gives nine of 0 and a last one of 4.
        const int carried = last && unassigned > share ? unassigned : share;
        shares.push_back(carried);
        unassigned -= carried;
    }
    return shares;
}

void ResourceFlyToTargetInMenuHandler::Animate() {
    if (!CurrencyFlyTarget) return;
    GameObject* go = gameObject();
    if (!go->activeSelf()) go->setActive(true);
    Transform* t = transform();
    t->setLocalScale(Vector3(0, 0, 0));
    IsAnimating = true;
    // Each start gets a new number. Callbacks of an earlier flight compare theirs and drop out, so
    // a restarted icon does not run two chains of stages.
    const int flight = ++_flight;
    // The drift leans away from the icon's tilt.
    const float size = static_cast<float>(std::abs(Random::range(-4, 4)));
    const float dx = t->rotation().z > 0 ? -size : size;
    const float dy = static_cast<float>(Random::range(-4, 4));
    Ref<ResourceFlyToTargetInMenuHandler> self(this);
    tween::DOScale(t, ScaleStep1, AnimationStageTime)->SetEase(tween::Ease::OutSine)->OnComplete([self, flight] {
        if (self && self->_flight == flight && self->IsAnimating) self->stage2();
    });
    tween::DOMove(t, t->position() + Vector3(dx, dy, 0), AnimationStageTime)->SetEase(tween::Ease::OutSine);
}

void ResourceFlyToTargetInMenuHandler::stage2() {
    Ref<ResourceFlyToTargetInMenuHandler> self(this);
    const int flight = _flight;
    tween::DOScale(transform(), ScaleStep2, AnimationStageTime)->SetEase(tween::Ease::InSine)->OnComplete([self, flight] {
        if (self && self->_flight == flight && self->IsAnimating) self->stage3();
    });
}

void ResourceFlyToTargetInMenuHandler::stage3() {
    Ref<ResourceFlyToTargetInMenuHandler> self(this);
    const int flight = _flight;
    tween::Tweens::delayedCall(0.01f, [self, flight] {
        if (!self || self->_flight != flight || !self->IsAnimating) return;
        Transform* t = self->transform();
        GameObject* target = self->CurrencyFlyTarget.get();
        if (!target) {
            // The counter went away: what the icon carried still arrives.
            self->arrive();
            return;
        }
        // The target's position is read once here, so a target that moves during this stage is not
        // followed.
        tween::DOMove(t, target->transform()->position(), self->AnimationStageTime)
            ->SetEase(tween::Ease::InSine)
            ->OnComplete([self, flight] {
                if (self && self->_flight == flight && self->IsAnimating) self->arrive();
            });
        tween::DOScale(t, self->ScaleStep3, self->AnimationStageTime)->SetEase(tween::Ease::Linear);
    }, false);
}

void ResourceFlyToTargetInMenuHandler::report() {
    // Cleared before the listeners run: if one of them disables the icon, onDisable returns early
    // instead of reporting a second time.
    IsAnimating = false;
    OnTrasportCompleteAction.invoke(NumberOfTransportedResource);
}

void ResourceFlyToTargetInMenuHandler::arrive() {
    report();
    // Played at its own pitch; the sound's shared row keeps its own, so the coin pick-ups of a
    // mission never inherit the raised pitch of the menu's flights.
    if (AudioManager* audio = AudioManager::Instance())
        if (SoundSpecs* specs = SoundConfig::getSpecs(SoundIds::SOUND_COLLECT_COIN); specs && !specs->sounds.empty())
            if (AudioSource* source = specs->getSource(specs->sounds.front().get()))
                audio->playSound(source, 2.0f + Random::range(-0.1f, 0.1f), 1.0f, 1.0f, specs, false);
    // Tweens are stopped before the icon is put out of view, as one still running would go on
    // changing it during the 2 s until it is destroyed.
    tween::Tweens::kill(transform());
    transform()->setPosition(Vector3(-1000, -1000, 0));
    destroy(gameObject(), 2.0f);
}

void ResourceFlyToTargetInMenuHandler::onDisable() {
    // An icon that has arrived was already reported and is due for destruction. One disabled in
    // mid-flight hands over its share here and is destroyed without the delay.
    if (!IsAnimating) return;
    report();
    tween::Tweens::kill(transform());
    destroy(gameObject());
}

} // namespace hm::game

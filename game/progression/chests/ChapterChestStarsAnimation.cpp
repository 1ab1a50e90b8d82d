/*
 * Plays the flight of newly won stars into the chest whenever its object is enabled. onEnable
 * turns on one pivot per star and starts the coroutine, which pops the icons in, pulls them to
 * their pivots' origins and punches the chest. It closes by raising StarsAddingAnimEnded, on which
 * ChapterChestRewardUIHandler counts the stars.
 */
#include "game/progression/chests/ChapterChestStarsAnimation.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"

namespace hm::game {

using namespace hm::tween;

// Read before the coroutine shrinks the icons to zero, since this scale is what they grow back to.
void ChapterChestStarsAnimation::awake() {
    if (!StarsIcons.empty() && StarsIcons[0]) initialStarScale = StarsIcons[0]->localScale();
}

void ChapterChestStarsAnimation::onEnable() {
    GameData* gd = GameData::Instance();
    // Limited to the pivots at hand: 5 stars with 3 pivots give 3.
    const int a = std::clamp(gd ? gd->LastMissionStarsObtained : 0, 0, static_cast<int>(StarsParents.size()));
    for (int i = 0; i < static_cast<int>(StarsParents.size()); ++i) {
        Transform* pivot = StarsParents[static_cast<std::size_t>(i)].get();
        if (!pivot) continue;
        pivot->setLocalEulerAngles(Vector3(0, 0, starAngle(i, a)));
        pivot->gameObject()->setActive(i < a);
    }
    for (const Ref<Transform>& icon : StarsIcons)
        if (icon) icon->setLocalRotation(Quaternion::identity());
    startCoroutine(run(a));
}

Coroutine ChapterChestStarsAnimation::run(int stars) {
    const int icons = std::min(stars, static_cast<int>(StarsIcons.size()));
    for (int i = 0; i < icons; ++i) {
        Transform* icon = StarsIcons[static_cast<std::size_t>(i)].get();
        if (!icon) continue;
        // Stops tweens left from an earlier run, which SetTarget tied to this icon.
        Tweens::kill(icon);
        icon->setLocalPosition(Vector3(0, 120, 0));
        icon->setLocalScale(Vector3::zero());
        DOScale(icon, initialStarScale, 0.4f)->SetEase(Ease::OutBack)->SetDelay(0.2f * static_cast<float>(i))->SetTarget(icon);
    }
    co_await waitForSeconds(1.5f);
    for (int i = 0; i < icons; ++i) {
        Transform* icon = StarsIcons[static_cast<std::size_t>(i)].get();
        if (!icon) continue;
        DOLocalMove(icon, Vector3::zero(), 0.5f)->SetEase(Ease::InOutBack)->SetDelay(0.07f * static_cast<float>(i))->SetTarget(icon);
    }
    // Shorter than the 0.5 s move, so the chest reacts while the stars are still arriving.
    co_await waitForSeconds(0.3f);
    if (Chest3D) DOPunchScale(Chest3D.get(), Vector3(0.5f, 0.5f, 0.5f), 0.7f, 1, 1)->SetEase(Ease::OutExpo)->SetTarget(Chest3D.get());
    if (StarsAmountText)
        DOPunchScale(StarsAmountText.get(), Vector3(0.5f, 0.5f, 0.5f), 1.4f, 1, 1)->SetEase(Ease::OutExpo)->SetTarget(StarsAmountText.get());
    if (ChestParticles) ChestParticles->emit(30);
    co_await waitForSeconds(0.2f);
    // Raised about 2 s after the start (1.5 + 0.3 + 0.2), with zero stars too.
    StarsAddingAnimEnded.invoke();
}

} // namespace hm::game

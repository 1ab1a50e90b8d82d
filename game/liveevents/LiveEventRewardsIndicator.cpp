/*
 * Shows the reward a run is playing for: labels, a chest picture and a progress fill.
 * SetRewardProgress sets the target and update eases the fill toward it every frame.
 * FinalRewardAchieved fills the bar, hides the labels no longer needed and then shuts out later
 * progress.
 */
#include "game/liveevents/LiveEventRewardsIndicator.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Localizer.h"

namespace hm::game {

void LiveEventRewardsIndicator::setLabel(Text* label, const std::string& text) {
    if (!label) return;
    label->gameObject()->setActive(true);
    label->setText(text);
}

// Drops to 0.75, swells to 1.55 in 0.35 s and settles at 1.0 in another 0.3 s. The start scale is
// fixed, so a repeated punch does not build on the current size.
void LiveEventRewardsIndicator::punch(Transform* t) {
    if (!t) return;
    t->setLocalScale(Vector3(0.75f, 0.75f, 0.75f));
    tween::Sequence::create()
        ->Append(tween::DOScale(t, 1.55f, 0.35f)->SetEase(tween::Ease::InCubic))
        ->Append(tween::DOScale(t, 1.0f, 0.3f)->SetEase(tween::Ease::OutCubic))
        ->SetTarget(t);
}

void LiveEventRewardsIndicator::SetChestIndex(int id) {
    if (ChestImages.empty()) {
        Debug::logError("LiveEventRewardsIndicator: no chest pictures to show chest " + std::to_string(id));
        return;
    }
    const int last = static_cast<int>(ChestImages.size()) - 1;
    if (id < 0 || id > last) {
        Debug::logError("LiveEventRewardsIndicator: chest " + std::to_string(id) + " is outside its " +
                        std::to_string(ChestImages.size()) + " pictures; the nearest one shows");
        // With three pictures, index 7 becomes 2 and index -1 becomes 0; the clamped value is also
        // what chestIndex() reports.
        id = std::clamp(id, 0, last);
    }
    _chestIndex = id;
    if (Image* chest = ChestImage.get()) {
        chest->setSprite(ChestImages[static_cast<std::size_t>(id)]);
        punch(chest->transform());
    }
}

void LiveEventRewardsIndicator::SetRewardProgress(float progress, bool changeImmediately) {
    if (!_acceptIncomingProgress) return;
    _targetProgress = progress;
    // Without the immediate flag the fill is left to update, which glides to the new target.
    if (changeImmediately)
        if (Image* fill = RewardProgressImage.get()) fill->setFillAmount(progress);
}

void LiveEventRewardsIndicator::FinalRewardAchieved() {
    SetLeftSideValue(Localizer::text("YOUR_REWARD"));
    if (Text* left = LeftSideValue.get()) punch(left->transform());
    if (Text* header = TopHeader.get()) {
        // The header may be destroyed before its 0.35 s tween ends, so the callback holds a Ref
        // and tests it.
        Ref<GameObject> headerObject = header->gameObject();
        tween::DOScale(header->transform(), 0.0f, 0.35f)->OnComplete([headerObject] {
            if (GameObject* go = headerObject.get()) go->setActive(false);
        });
    }
    for (Text* label : {RightSideDescription.get(), LeftSideDescription.get(), RightSideValue.get()})
        if (label) label->gameObject()->setActive(false);
    // Has to come before the flag is cleared, since SetRewardProgress returns early once progress
    // is refused.
    SetRewardProgress(1.0f, true);
    _acceptIncomingProgress = false;
}

void LiveEventRewardsIndicator::update() {
    Image* fill = RewardProgressImage.get();
    if (!fill) return;
    // Covers a share of the remaining gap per frame: a frame of 0.02 s gives 0.02 * 0.5 + 0.1 =
    // 0.11, so a fill going from 0 to 1 reaches 0.11, then about 0.21. The steps shrink as the
    // target gets near.
    fill->setFillAmount(Mathf::lerp(fill->fillAmount(), _targetProgress, Time::deltaTime() * 0.5f + 0.1f));
}

} // namespace hm::game

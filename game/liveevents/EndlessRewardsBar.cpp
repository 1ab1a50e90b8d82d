/*
 * Shows a strip of reward slots that moves on by one place each time a reward is given. awake
 * builds the slots, AddReward fills the list, and InitializePanel shows the opening state.
 * RewardGiven marks a slot as given and starts slide, which ends by refilling the slots through
 * UpdateRewardList. Until the first slide ends, the front slot is only an empty bar and the
 * rewards begin at slot 1.
 */
#include "game/liveevents/EndlessRewardsBar.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/liveevents/LiveEventModeController.h"

namespace hm::game {

void EndlessRewardsBar::awake() {
    _rewards.clear();
    rewardsObjects.clear();
    const EndlessRewardsReward* tpl = templateToSpawn.get();
    if (!tpl) {
        Debug::logError("EndlessRewardsBar on '" + gameObject()->name() + "': no slot template; the bar stays empty");
        return;
    }
    Transform* parent = container ? container.get() : transform();
    for (int i = 0; i < generateRewards; ++i) {
        GameObject* go = instantiate(tpl->gameObject(), parent);
        go->setActive(true);
        rewardsObjects.emplace_back(go->getComponent<EndlessRewardsReward>());
    }
    // A width of 0 means none was set, so it is measured from the first slot; placeSlots needs it.
    if (rewardsObjectsSize == 0.0f && !rewardsObjects.empty())
        if (auto* rect = dynamic_cast<RectTransform*>(rewardsObjects.front()->transform())) rewardsObjectsSize = rect->rect().width;
    placeSlots(0.0f);
    if (!rewardsObjects.empty()) {
        EndlessRewardsReward* first = rewardsObjects.front().get();
        firstProgressbar = first->emptyProgressbar.get();
        if (Image* empty = firstProgressbar.get()) empty->gameObject()->setActive(true);
        if (GameObject* reward = first->rewardGO.get()) reward->setActive(false);
    }
}

// With a width of 100 and an offset of 30, the slots stand at -30, 70 and 170.
void EndlessRewardsBar::placeSlots(float offset) {
    for (std::size_t i = 0; i < rewardsObjects.size(); ++i)
        if (EndlessRewardsReward* slot = rewardsObjects[i].get())
            slot->transform()->setLocalPosition(Vector3(rewardsObjectsSize * static_cast<float>(i) - offset, 0, 0));
}

void EndlessRewardsBar::AddReward(RewardType rewardType, std::int32_t rewardAmount, TokenCurrencyChest* chest,
                                  std::int32_t rankPoints) {
    _rewards.emplace_back(rewardType, rewardAmount, chest, rankPoints);
}

void EndlessRewardsBar::InitializePanel() {
    _isFirstReward = true;
    _currentRewardIndex = 1;
    if (!rewardsObjects.empty())
        if (GameObject* reward = rewardsObjects.front()->rewardGO.get()) reward->setActive(false);
    UpdateRewardList();
}

void EndlessRewardsBar::UpdateRewardList() {
    // Empties the old bar before currentProgressbar moves to another one below.
    if (Image* fill = currentProgressbar.get()) fill->setFillAmount(0.0f);
    if (_rewards.empty() || rewardsObjects.size() < 2) {
        Debug::logError("EndlessRewardsBar on '" + gameObject()->name() + "': it needs two slots and a reward to show");
        return;
    }
    const int f = _isFirstReward ? 1 : 0;
    const int last = static_cast<int>(_rewards.size()) - 1;
    // In the opening state slot 1 shows entry 0; afterwards slot 0 shows the entry just given and
    // slot 1 the next. Past the end the last entry repeats: with three entries and a reward
    // progress of 2, each slot shows entry 2.
    for (int i = f; i < static_cast<int>(rewardsObjects.size()); ++i)
        if (EndlessRewardsReward* slot = rewardsObjects[static_cast<std::size_t>(i)].get())
            slot->SetReward(_rewards[static_cast<std::size_t>(std::min(_currentRewardProgress + i - f, last))], i == 0);
    if (f == 0)
        for (const Ref<GameObject>& go : rewardsObjects.front()->doneStateGO)
            if (GameObject* o = go.get()) o->setActive(false);
    currentProgressbar = _isFirstReward ? firstProgressbar.get() : rewardsObjects.front()->progressbar.get();
}

void EndlessRewardsBar::setProgress(float progress) {
    _currentProgress = progress;
    if (Image* fill = currentProgressbar.get()) fill->setFillAmount(progress);
}

CustomReward EndlessRewardsBar::RewardGiven() {
    if (_rewards.empty() || rewardsObjects.size() < 2) {
        Debug::logError("EndlessRewardsBar on '" + gameObject()->name() + "': a reward given with no reward to show");
        return CustomReward();
    }
    // The first reward is entry 0, already in slot 1, so the position moves only from the second
    // reward on.
    if (!_isFirstReward) ++_currentRewardProgress;
    const std::size_t index = static_cast<std::size_t>(std::clamp(_currentRewardIndex, 0, static_cast<int>(rewardsObjects.size()) - 1));
    EndlessRewardsReward* slot = rewardsObjects[index].get();
    slot->RewardGiven();
    if (LiveEventModeController* controller = LiveEventModeController::Instance())
        controller->ShowRewardPopup(slot->Type(), slot->Amount());
    // Slot 1 is sliding to the front, so progress reported meanwhile fills its bar.
    currentProgressbar = rewardsObjects[1]->progressbar.get();
    startCoroutine(slide());
    return CustomReward(slot->Type(), slot->Amount());
}

Coroutine EndlessRewardsBar::slide() {
    ++_runningSlides;
    float elapsed = 0.0f;
    float offset = 0.0f;
    while (elapsed < kSlideSeconds) {
        elapsed += Time::deltaTime();
        // The strip moves half a slot width per second, whatever the frame rate.
        offset += rewardsObjectsSize * Time::deltaTime() * 0.5f;
        placeSlots(offset);
        co_await nextFrame();
    }
    // The slots jump back and their contents shift by one without a frame in between, so the strip
    // appears to have moved on.
    placeSlots(0.0f);
    if (_isFirstReward) {
        _isFirstReward = false;
        if (Image* empty = firstProgressbar.get()) empty->gameObject()->setActive(false);
        if (GameObject* reward = rewardsObjects.front()->rewardGO.get()) reward->setActive(true);
    }
    --_runningSlides;
    UpdateRewardList();
    // UpdateRewardList has just switched bars, so the remembered progress is applied to the new
    // one.
    setProgress(_currentProgress);
}

} // namespace hm::game

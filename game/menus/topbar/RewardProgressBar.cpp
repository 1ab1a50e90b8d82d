/*
 * Lays out reward markers along a bar and turns one progress value into the fill, the gained count
 * and each marker's look. Adding or clearing rewards rebuilds the layout through
 * updateRewardList(), which ends in setProgress() so that the new markers match the current
 * progress. The reward queries read the gained count left by the last setProgress(), so progress
 * must be set before they are asked. The scale-in effect runs apart from this, as two chained
 * coroutines on a single marker.
 */
#include "game/menus/topbar/RewardProgressBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizer.h"
#include "game/core/SoundIds.h"
#include "game/core/SpringFunction.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// Gives 0 for a null component or a transform that is not a RectTransform; setProgress() checks
// for a zero bar width before dividing.
float widthOf(Component* c) {
    auto* rect = c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get(); g && g->activeSelf() != active) g->setActive(active);
}

} // namespace

// Measures the bar and the first marker, whose width stands for all of them, before the first
// layout needs both. The shine material has to be taken here too, because setProgress() later puts
// null on the icons of markers not yet gained. Rewards added before awake are dropped by the
// closing clearRewards().
void RewardProgressBar::awake() {
    _progressBarWidth = widthOf(fillbar.get());
    if (!rewardContainers.empty()) {
        if (GameObject* first = rewardContainers.front().rewardContainer.get()) _rewardWidth = widthOf(first->transform());
        if (Image* icon = rewardContainers.front().rewardIcon.get()) {
            _shineMaterial = icon->material();
            _shineMaterialInitialized = true;
        }
    }
    clearRewards();
}

// Null for an index outside the list. The pointer goes into the vector, so the coroutines look it
// up again after each wait instead of holding it across one.
const RewardProgressBar::RewardContainer* RewardProgressBar::container(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardContainers.size())) return nullptr;
    return &rewardContainers[static_cast<std::size_t>(index)];
}

// Checkmarks are hidden by hand because setProgress() never takes back one that is showing.
// Progress goes back to 0 last, so rewards added afterwards do not start out as gained.
void RewardProgressBar::clearRewards() {
    _rewards.clear();
    for (const RewardContainer& c : rewardContainers) {
        setActive(c.archievedParticle, false);
        setActive(c.checkmark, false);
    }
    updateRewardList();
    setProgress(0);
}

void RewardProgressBar::addReward(RewardType rewardType, int rewardAmount, TokenCurrencyChest* chest, int RankPoints) {
    _rewards.emplace_back(rewardType, rewardAmount, chest, RankPoints);
    updateRewardList();
}

void RewardProgressBar::updateRewardList() {
    const int n = static_cast<int>(_rewards.size());
    // The bar width left after all markers, shared equally. A 600 wide bar with three 60 wide
    // markers gives (600 - 180) / 3 = 140, which puts the markers at x = 158.2, 358.2 and 558.2.
    const float gap = n > 0 ? (_progressBarWidth - _rewardWidth * static_cast<float>(n)) / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < static_cast<int>(rewardContainers.size()); ++i) {
        const RewardContainer& c = rewardContainers[static_cast<std::size_t>(i)];
        // Markers beyond the number of rewards are hidden; rewards beyond the number of markers
        // get none, though they still count in n and so narrow the gap.
        const bool used = i < n;
        setActive(c.rewardContainer, used);
        if (!used) continue;
        const RewardItem& reward = _rewards[static_cast<std::size_t>(i)];
        if (GameObject* marker = c.rewardContainer.get())
            if (auto* rect = dynamic_cast<RectTransform*>(marker->transform()))
                rect->setAnchoredPosition(Vector2(gap * 1.13f + (gap + _rewardWidth) * static_cast<float>(i),
                                                  rect->anchoredPosition().y));
        Text* amount = c.rewardAmount.get();
        if (amount) amount->setText("x" + std::to_string(reward.rewardAmount));
        Image* icon = c.rewardIcon.get();
        switch (reward.rewardType) {
            case RewardType::REWARD_COINS:
                if (icon) icon->setSprite(rewardIconCoins);
                break;
            case RewardType::REWARD_GEMS:
                if (icon) icon->setSprite(rewardIconGems);
                break;
            case RewardType::REWARD_TROPHIES:
                if (icon) icon->setSprite(rewardIconRankPoints);
                // Replaces the "x" text set above: 5 trophies read "+5", while 5 coins read "x5".
                if (amount) amount->setText("+" + std::to_string(reward.rewardAmount));
                break;
            case RewardType::REWARD_CHEST:
                if (icon && reward.chest && !reward.chest->ChestIcon.empty())
                    icon->setSprite(SpriteAtlas::get(reward.chest->ChestIcon));
                break;
            default:
                break;
        }
        if (c.ShowRankPoints && c.RankPointsTextRef && reward.rewardRankPoints > 0) {
            Text* line = c.RankPointsTextRef.get();
            line->setText("+" + std::to_string(reward.rewardRankPoints) + " " + Localizer::text("RANK_POINTS"));
            if (!line->gameObject()->activeSelf()) line->gameObject()->setActive(true);
        }
    }
    setProgress(_progress);
}

// Marker i is gained at p >= (i + 1) / n. The fill is the progress share of the space between
// markers plus one marker width per gained marker. With a 600 wide bar and three 60 wide markers,
// p = 0.5 gives 0.5 * 420 / 600 = 0.35, plus 0.1 for the one gained marker, so 0.45; p = 1 gives
// 0.7 + 0.3 = 1. With no rewards the fill is simply p.
void RewardProgressBar::setProgress(float progress) {
    _progress = progress;
    // Counted afresh on each call, so lowering the progress also lowers the gained count.
    _numberOfGainedRewards = 0;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const int n = static_cast<int>(_rewards.size());
    float fill = _progressBarWidth > 0
                     ? p * (_progressBarWidth - _rewardWidth * static_cast<float>(n)) / _progressBarWidth
                     : 0.0f;
    // Only rewards that have a marker can be counted as gained.
    const int markers = std::min(n, static_cast<int>(rewardContainers.size()));
    for (int i = 0; i < markers; ++i) {
        const RewardContainer& c = rewardContainers[static_cast<std::size_t>(i)];
        const bool gained = p >= static_cast<float>(i + 1) / static_cast<float>(n);
        if (gained) {
            ++_numberOfGainedRewards;
            if (_progressBarWidth > 0) fill += _rewardWidth / _progressBarWidth;
        }
        if (Image* bg = c.rewardBG.get()) bg->setEnabled(gained);
        if (_shineMaterialInitialized)
            if (Image* icon = c.rewardIcon.get()) icon->setMaterial(gained ? _shineMaterial : nullptr);
        // A checkmark once shown stays until the rewards are cleared.
        const bool checked = c.checkmark && c.checkmark->activeSelf();
        // A marker with no particle object does not get its checkmark here; checkmarkReward() can
        // still show it.
        if (!checked && c.archievedParticle) {
            setActive(c.archievedParticle, gained);
            setActive(c.checkmark, gained);
        }
    }
    if (Image* bar = fillbar.get()) bar->setFillAmount(fill);
}

// Sums over the half-open range from numberOfRewardsAlreadyWon to the gained count. With coin
// rewards of 10, 20 and 30 all gained and one already won, the result is 20 + 30 = 50. A negative
// start is treated as 0, and a start at or past the gained count gives 0.
int RewardProgressBar::getRewardAmount(RewardType rewardType, int numberOfRewardsAlreadyWon) const {
    int sum = 0;
    const int end = std::min(_numberOfGainedRewards, static_cast<int>(_rewards.size()));
    for (int i = std::max(0, numberOfRewardsAlreadyWon); i < end; ++i)
        if (_rewards[static_cast<std::size_t>(i)].rewardType == rewardType)
            sum += _rewards[static_cast<std::size_t>(i)].rewardAmount;
    return sum;
}

TokenCurrencyChest* RewardProgressBar::getChestReward(int numberOfRewardsAlreadyWon) const {
    const int end = std::min(_numberOfGainedRewards, static_cast<int>(_rewards.size()));
    for (int i = std::max(0, numberOfRewardsAlreadyWon); i < end; ++i)
        if (_rewards[static_cast<std::size_t>(i)].rewardType == RewardType::REWARD_CHEST)
            return _rewards[static_cast<std::size_t>(i)].chest.get();
    return nullptr;
}

// Shows the checkmark whatever the progress is; from then on setProgress() leaves this marker's
// checkmark and particles alone until clearRewards().
void RewardProgressBar::checkmarkReward(int rewardIndex) {
    if (const RewardContainer* c = container(rewardIndex)) setActive(c->checkmark, true);
}

// The icon and particles are hidden before the coroutine starts, so the marker is already empty
// during the delay. An index without a marker does nothing, not even the sound.
void RewardProgressBar::scaleInReward(int rewardIndex, float delay) {
    const RewardContainer* c = container(rewardIndex);
    if (!c) return;
    if (Image* icon = c->rewardIcon.get()) icon->gameObject()->setActive(false);
    setActive(c->archievedParticle, false);
    startCoroutine(scaleInRoutine(rewardIndex, delay));
}

Coroutine RewardProgressBar::scaleInRoutine(int rewardIndex, float delay) {
    co_await waitForSecondsRealtime(delay);
    const RewardContainer* c = container(rewardIndex);
    if (!c) co_return;
    if (Image* icon = c->rewardIcon.get()) {
        icon->gameObject()->setActive(true);
        Transform* t = icon->transform();
        // The resting scale must be read before 3 is written, since it is the tween's target.
        const Vector3 scale = t->localScale();
        t->setLocalScale(Vector3(3, 3, 3));
        tween::DOScale(t, scale, 0.2f)->SetEase(tween::EaseFunction(SpringFunction))->SetUpdate(true);
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSound(rewardIndex == 0   ? SoundIds::SOUND_RESULTS_PANEL_STAR_1
                         : rewardIndex == 1 ? SoundIds::SOUND_RESULTS_PANEL_STAR_2
                                            : SoundIds::SOUND_RESULTS_PANEL_STAR_3);
    // Started as its own coroutine; its 0.2 s wait matches the length of the scale tween, so the
    // particles come on as the icon settles.
    startCoroutine(showParticleRoutine(rewardIndex));
}

Coroutine RewardProgressBar::showParticleRoutine(int rewardIndex) {
    co_await waitForSecondsRealtime(0.2f);
    if (const RewardContainer* c = container(rewardIndex)) setActive(c->archievedParticle, true);
}

} // namespace hm::game

/*
 * Fills the reward banner and runs its timed show. The reward is set while the banner is off,
 * because switching it on starts the tweens and coroutines that use what was set. A pending flag
 * carries the icon's pop-in from the one step to the other and is used up by the first showing.
 * The ready flag is cleared when the banner comes on and set again just before it hides itself.
 */
#include "game/liveevents/WaveClearedPanelHandler.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/core/SpringFunction.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// Order 0 gives kind 1 and order 7 gives kind 3, so there is a picture for any order.
int WaveClearedPanelHandler::keyKindOfTileOrder(int tileOrder) { return std::clamp(tileOrder, 1, 3); }

void WaveClearedPanelHandler::awake() {
    // Groups that were already assigned are kept; the lookup fills in just the missing ones.
    if (!PanelCanvasGroup) PanelCanvasGroup = gameObject()->getComponent<CanvasGroup>();
    if (!RewardCanvasGroup)
        if (Image* icon = RewardIcon.get()) RewardCanvasGroup = icon->gameObject()->getComponent<CanvasGroup>();
}

void WaveClearedPanelHandler::SetReward(RewardType type, int amount, const TokenCurrencyChest* chest, bool alreadyWon) {
    Image* icon = RewardIcon.get();
    if (alreadyWon) {
        if (GameObject* reward = Reward.get()) reward->setActive(false);
        if (icon) icon->gameObject()->setActive(false);
        // Clears a pop-in still waiting from an earlier reward, which would otherwise switch the
        // hidden icon back on at the next showing.
        _popInPending = false;
        return;
    }
    for (const Ref<Text>& label : RewardAmountTexts)
        if (Text* t = label.get()) t->setText("x" + std::to_string(amount));
    if (icon) {
        switch (type) {
        case RewardType::REWARD_CHEST:
            // The run's queue carries no chest: the icon stays as it was.
            if (chest) icon->setSprite(SpriteAtlas::get(chest->ChestIcon));
            else Debug::logWarning("WaveClearedPanelHandler: a chest reward without its chest keeps the last icon");
            break;
        case RewardType::REWARD_GEMS: icon->setSprite(rewardIconGems); break;
        case RewardType::REWARD_COINS: icon->setSprite(rewardIconCoins); break;
        case RewardType::REWARD_TROPHIES: icon->setSprite(rewardIconRankPoints); break;
        case RewardType::REWARD_KEYS: {
            const GameData* gd = GameData::Instance();
            const Tournament* tournament = gd ? gd->getSessionTournament() : nullptr;
            // Outside a tournament session order 1 is assumed, which shows the first key picture.
            const int kind = keyKindOfTileOrder(tournament ? tournament->tileOrderValue : 1);
            icon->setSprite(kind == 1 ? rewardIconKeyA : kind == 2 ? rewardIconKeyB : rewardIconKeyC);
            break;
        }
        default: break;
        }
    }
    if (GameObject* reward = Reward.get()) reward->setActive(true);
    // Hidden even though there is a reward: popInIcon switches it on 0.3 s after the banner
    // appears.
    if (icon) icon->gameObject()->setActive(false);
    _popInPending = icon != nullptr;
}

void WaveClearedPanelHandler::onEnable() {
    _isReady = false;
    Ref<Transform> self = transform();
    // Ends tweens left from an earlier showing, so that two of them don't drive the same scale;
    // the groups below get the same treatment.
    tween::Tweens::kill(transform());
    tween::Tweens::to<float>(
        [self](const float& v) {
            if (Transform* t = self.get()) t->setLocalScale(Vector3(v, v, v));
        },
        2.0f, 1.0f, 1.0f)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(transform());
    for (CanvasGroup* group : {PanelCanvasGroup.get(), RewardCanvasGroup.get()}) {
        if (!group) continue;
        tween::Tweens::kill(group);
        // Starts from transparent, whatever alpha the last showing ended with.
        group->setAlpha(0.0f);
        tween::DOFade(group, 1.0f, 0.5f)->SetEase(tween::Ease::OutExpo);
        // At normal speed the fade-in ends at 0.5 s and this one runs from 1.7 s to 2.0 s, so the
        // banner is already invisible when it is switched off at 3 s.
        tween::DOFade(group, 0.0f, 0.3f)->SetDelay(1.7f)->SetEase(tween::Ease::OutExpo);
    }
    startCoroutine(stopParticles());
    if (_popInPending) {
        // Cleared at once, so switching the banner on again without a new reward plays no second
        // pop-in.
        _popInPending = false;
        startCoroutine(popInIcon());
    }
    startCoroutine(hideAfterShown());
}

Coroutine WaveClearedPanelHandler::stopParticles() {
    co_await waitForSecondsRealtime(1.25f);
    for (const Ref<ParticleSystem>& p : Particles)
        if (ParticleSystem* system = p.get()) system->stop(false);
}

Coroutine WaveClearedPanelHandler::popInIcon() {
    co_await waitForSecondsRealtime(0.3f);
    // Looked up after the wait, as the icon may have gone in the meantime.
    Image* icon = RewardIcon.get();
    if (!icon) co_return;
    icon->gameObject()->setActive(true);
    Transform* t = icon->transform();
    // The icon's present scale is remembered as the end value before it is enlarged to 3, and the
    // tween then brings it back to that size in 0.4 s.
    const Vector3 scale = t->localScale();
    t->setLocalScale(Vector3::one() * 3.0f);
    tween::DOScale(t, scale, 0.4f)->SetEase(tween::EaseFunction(SpringFunction))->SetUpdate(true);
}

Coroutine WaveClearedPanelHandler::hideAfterShown() {
    co_await waitForSecondsRealtime(kShownRealSeconds);
    // Set before the object goes inactive, so this path never leaves a hidden banner that is not
    // ready.
    _isReady = true;
    gameObject()->setActive(false);
}

} // namespace hm::game

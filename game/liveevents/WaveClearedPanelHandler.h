#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RewardType.h"

namespace hm::game {

class TokenCurrencyChest;

// The banner that announces a reward won during a run. Every time its object is switched on it
// grows in, fades in and out, and 3 s of real time later hides itself and reports ready for the
// next one, whatever the game's time scale.
class WaveClearedPanelHandler : public Behaviour {
    HM_COMPONENT(WaveClearedPanelHandler)

public:
    static constexpr float kShownRealSeconds = 3.0f;

    Ref<CanvasGroup> PanelCanvasGroup;
    Ref<CanvasGroup> RewardCanvasGroup;
    Ref<GameObject> Reward;
    Ref<Image> RewardIcon;
    std::vector<Ref<Text>> RewardAmountTexts;
    std::vector<Ref<ParticleSystem>> Particles;
    std::shared_ptr<Sprite> rewardIconCoins, rewardIconGems, rewardIconRankPoints, rewardIconKeyA, rewardIconKeyB,
        rewardIconKeyC;

    bool IsReady() const { return _isReady; }
    void SetReady() { _isReady = true; }
    void SetReward(RewardType type, int amount, const TokenCurrencyChest* chest, bool alreadyWon);

    // Which key picture a tournament's tile order shows (clamped to 1..3).
    static int keyKindOfTileOrder(int tileOrder);

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine hideAfterShown();
    Coroutine popInIcon();
    Coroutine stopParticles();

    bool _isReady = false;
    bool _popInPending = false;
};

} // namespace hm::game

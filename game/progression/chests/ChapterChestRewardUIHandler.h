#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/SoundIds.h"
#include "game/progression/chests/ChapterChestStarsAnimation.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

class GalaxyCampaign;
class TokenCurrencyChest;

// The campaign's star ladder on the menu: the player's stars against the next step's need, that
// step's chest, and the claim badge once it is reached. Stars a mission just won first fly into
// the chest and only then count.
class ChapterChestRewardUIHandler : public Behaviour {
    HM_COMPONENT(ChapterChestRewardUIHandler)

public:
    Ref<Text> StarsAmountText;
    Ref<::hm::game::ChestOpeningPanelHandler> ChestOpeningPanelHandler;
    Ref<GameObject> ClaimNotification;
    Ref<Text> CoinsAmountText;
    Ref<Text> CardsAmountText;
    Ref<Text> StarsMissingText;
    // Chest pictures, each named like the chest asset it shows.
    std::vector<Ref<GameObject>> ChestsPreviews;
    Ref<::hm::game::ChapterChestStarsAnimation> ChapterChestStarsAnimation;
    SoundIds ChestStarsGainedSound = SoundIds::SOUND_NONE;

    void UpdateReward();
    void ClaimButtonClicked();
    int getPlayerStarsCount() const;
    int getAmountOfStarsRequired(int stepIndex) const;
    int getRewardedChestIndex() const;
    TokenCurrencyChest* getChestToClaim() const;
    bool canChestBeClaimed() const;

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onStarsAnimationEnded();
    static GalaxyCampaign* campaign();
};

} // namespace hm::game

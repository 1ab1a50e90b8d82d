/*
 * Shows the next unclaimed step of the star ladder and hands its chest to the opening panel. The
 * number of claimed chests in GameData doubles as the index of that step. On enable the stars just
 * won are still left out while the star animation restarts; its end event clears them from
 * LastMissionStarsObtained and refreshes, which brings them into the count. A claim raises and
 * saves the claimed number first, and the display follows when the panel runs its continue action.
 */
#include "game/progression/chests/ChapterChestRewardUIHandler.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/ChestContentPopupHandler.h"

namespace hm::game {

GalaxyCampaign* ChapterChestRewardUIHandler::campaign() {
    GameData* gd = GameData::Instance();
    return gd ? gd->getCampaign() : nullptr;
}

// With 12 stars in total and 3 of them just won, this gives 9 until the animation ends and the 3
// is cleared.
int ChapterChestRewardUIHandler::getPlayerStarsCount() const {
    GameData* gd = GameData::Instance();
    return gd ? gd->getStarsCount() - gd->LastMissionStarsObtained : 0;
}

// Past the table the last increase repeats: with steps at 5, 12 and 20 stars, index 4 needs 20 +
// (4 - 3 + 1) * 8 = 36. A negative index reads the first step.
int ChapterChestRewardUIHandler::getAmountOfStarsRequired(int stepIndex) const {
    const GalaxyCampaign* c = campaign();
    if (!c || c->ChestRewards.empty()) return 0;
    const auto& steps = c->ChestRewards;
    const int n = static_cast<int>(steps.size());
    if (stepIndex < n) return steps[static_cast<std::size_t>(std::max(0, stepIndex))].StarsAmount;
    const int last = steps[static_cast<std::size_t>(n - 1)].StarsAmount;
    // A ladder of one step has no increase to repeat.
    const int increase = n >= 2 ? last - steps[static_cast<std::size_t>(n - 2)].StarsAmount : 0;
    return last + (stepIndex - n + 1) * increase;
}

// Capped at the last step, so the result can index ChestRewards even when more chests are claimed
// than there are steps: 5 claimed on a ladder of 3 gives 2.
int ChapterChestRewardUIHandler::getRewardedChestIndex() const {
    const GalaxyCampaign* c = campaign();
    GameData* gd = GameData::Instance();
    if (!c || !gd || c->ChestRewards.empty()) return 0;
    return std::min(gd->GetClaimedCampaignChestsAmount(), static_cast<int>(c->ChestRewards.size()) - 1);
}

TokenCurrencyChest* ChapterChestRewardUIHandler::getChestToClaim() const {
    const GalaxyCampaign* c = campaign();
    if (!c || c->ChestRewards.empty()) return nullptr;
    return c->ChestRewards[static_cast<std::size_t>(getRewardedChestIndex())].ChestReward.get();
}

// Uses the uncapped claimed count, so beyond the table the need keeps growing while
// getChestToClaim stays on the last chest.
bool ChapterChestRewardUIHandler::canChestBeClaimed() const {
    GameData* gd = GameData::Instance();
    return gd && getPlayerStarsCount() >= getAmountOfStarsRequired(gd->GetClaimedCampaignChestsAmount());
}

void ChapterChestRewardUIHandler::UpdateReward() {
    const GalaxyCampaign* c = campaign();
    GameData* gd = GameData::Instance();
    if (!c || !gd) return;
    const int claimed = gd->GetClaimedCampaignChestsAmount();
    // Once the whole ladder is claimed there is no step left to show, so the object switches
    // itself off.
    if (claimed >= static_cast<int>(c->ChestRewards.size())) {
        gameObject()->setActive(false);
        return;
    }
    const bool claimable = canChestBeClaimed();
    TokenCurrencyChest* chest = getChestToClaim();
    // The amounts come from the chest's first scaling row; without a chest or a row both texts
    // show 0.
    const ChestRewardScalling* row = chest && !chest->RewardsScalling.empty() ? &chest->RewardsScalling.front() : nullptr;
    const int have = getPlayerStarsCount();
    const int need = getAmountOfStarsRequired(claimed);
    if (StarsAmountText) StarsAmountText->setText(std::to_string(have) + "/" + std::to_string(need));
    if (CoinsAmountText) CoinsAmountText->setText(std::to_string(row ? row->CoinsAmount : 0));
    if (CardsAmountText) CardsAmountText->setText(std::to_string(row ? row->TotalTokenAmount : 0));
    if (StarsMissingText) StarsMissingText->setText(Localizer::text("YOU_NEED") + std::to_string(need - have));
    if (ClaimNotification) ClaimNotification->setActive(claimable);
    // The star count and the claim badge take turns: exactly one of them is switched on.
    if (StarsAmountText) StarsAmountText->gameObject()->setActive(!claimable);
    // Matching is by asset name, so a preview named differently from its chest stays hidden, and
    // without a chest all of them do.
    for (const Ref<GameObject>& preview : ChestsPreviews)
        if (preview) preview->setActive(chest && preview->name() == chest->name());
}

void ChapterChestRewardUIHandler::onEnable() {
    UpdateReward();
    GameData* gd = GameData::Instance();
    if (!gd || gd->LastMissionStarsObtained <= 0 || !ChapterChestStarsAnimation) return;
    // Removing before adding keeps a repeated enable from registering the handler twice.
    ChapterChestStarsAnimation->StarsAddingAnimEnded.remove(this, &ChapterChestRewardUIHandler::onStarsAnimationEnded);
    ChapterChestStarsAnimation->StarsAddingAnimEnded.add(this, &ChapterChestRewardUIHandler::onStarsAnimationEnded);
    // Switching off and on again makes the animation's onEnable run even if its object was already
    // active.
    ChapterChestStarsAnimation->gameObject()->setActive(false);
    ChapterChestStarsAnimation->gameObject()->setActive(true);
}

void ChapterChestRewardUIHandler::onDisable() {
    if (ChapterChestStarsAnimation) {
        ChapterChestStarsAnimation->StarsAddingAnimEnded.remove(this, &ChapterChestRewardUIHandler::onStarsAnimationEnded);
        ChapterChestStarsAnimation->gameObject()->setActive(false);
    }
}

void ChapterChestRewardUIHandler::onStarsAnimationEnded() {
    if (ChapterChestStarsAnimation)
        ChapterChestStarsAnimation->StarsAddingAnimEnded.remove(this, &ChapterChestRewardUIHandler::onStarsAnimationEnded);
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (ChestStarsGainedSound != SoundIds::SOUND_NONE && gd->isTutorialCompleted())
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(ChestStarsGainedSound);
    // Must be cleared before the refresh, because getPlayerStarsCount subtracts it.
    gd->LastMissionStarsObtained = 0;
    UpdateReward();
}

void ChapterChestRewardUIHandler::ClaimButtonClicked() {
    TokenCurrencyChest* chest = getChestToClaim();
    GameData* gd = GameData::Instance();
    if (!chest || !gd) return;
    // A step not reached yet only shows what its chest holds; nothing is claimed.
    if (!canChestBeClaimed()) {
        if (ChestContentPopupHandler* popup = ChestContentPopupHandler::Instance())
            popup->ShowContent(chest, false, false, -1, nullptr, true, false, false, false);
        return;
    }
    ::hm::game::ChestOpeningPanelHandler* panel = ChestOpeningPanelHandler.get();
    // Leaves before the claim is counted, so without a panel no step is used up.
    if (!panel) return;
    panel->ChestsConfigs = {Ref<TokenCurrencyChest>(chest)};
    // The chest was fetched above because raising this count moves getChestToClaim on to the next
    // step.
    gd->SetClaimedCampaignChestsAmount(gd->GetClaimedCampaignChestsAmount() + 1);
    gd->savePlayerData();
    Ref<ChapterChestRewardUIHandler> self(this);
    panel->ContinueButtonAction = [self] {
        if (self) self->UpdateReward();
    };
    panel->gameObject()->setActive(true);
}

} // namespace hm::game

/*
 * Fills the popup's information pages with the mode's description and the icon of the chest found
 * in the first place's reward. SetTournament looks that chest up and stores it, and
 * ShowChestContentPopup opens whatever it stored, so without a chest a tap does nothing.
 */
#include "game/liveevents/LiveEventPopupInfoPanel.h"

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Fields.h"
#include "game/core/CustomReward.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/progression/chests/ChestContentPopupHandler.h"

namespace hm::game {

void LiveEventPopupInfoPanel::onEnable() {
    if (DotsNavigationHandler* dots = dotsNavigation.get()) dots->SetScrollIndex(0);
}

void LiveEventPopupInfoPanel::SetTournament(const Tournament& tournament) {
    const std::string mode(enumToName(tournament.gameMode).value_or("NONE"));
    if (Text* description = modeDescriptionText.get()) description->setText(Localizer::text(mode + "_DESCRIPTION"));
    // Cleared first, so a tournament without a chest does not keep the chest of the one shown
    // before.
    _chestConfig = nullptr;
    const GameData* gd = GameData::Instance();
    const LiveEventsController* schedule = LiveEventsController::Instance();
    if (schedule) {
        int places = 0;
        // Rewards depend on the player's league in this mode; without GameData the lookup uses
        // league 0.
        const int league = gd ? gd->getTournamentLeagueIndex(tournament.gameMode) : 0;
        const std::string text = schedule->GetTournamentReward(tournament.tournamentId, league, 1, places);
        // Only the first chest in the list counts. The loop ends there even if its resource fails
        // to load, which leaves the config empty and the icon hidden.
        for (const CustomReward& reward : CustomReward::ConvertToCustomRewards(text))
            if (reward.rewardType == RewardType::REWARD_CHEST) {
                if (auto* chest = Resources::load<TokenCurrencyChest>(reward.getChestFilename())) _chestConfig = chest;
                break;
            }
    }
    if (Image* icon = rewardsChestIcon.get()) {
        TokenCurrencyChest* chest = _chestConfig.get();
        icon->gameObject()->setActive(chest != nullptr);
        if (chest && !chest->ChestIcon.empty()) icon->setSprite(SpriteAtlas::get(chest->ChestIcon));
    }
}

void LiveEventPopupInfoPanel::ShowChestContentPopup() {
    TokenCurrencyChest* chest = _chestConfig.get();
    ChestContentPopupHandler* popup = ChestContentPopupHandler::Instance();
    if (chest && popup) popup->Show(chest, false, true, false, false, true);
}

} // namespace hm::game
